# The two set-up commands: `make run` builds and opens the game, `make test` builds and runs the tests.
# Both install missing Debian packages first.
JOBS ?= $(shell nproc)
BUILD ?= build
TEST_BUILD ?= build-test

.PHONY: deps build run test bench format clean

deps:
	@./scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DHF_BUILD_TESTS=OFF -DHF_BUILD_BENCH=OFF >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target hingefight

run: build
	./$(BUILD)/hingefight $(ARGS)

# The tests run in the sanitizer build, so memory errors fail the suite.
test: deps
	cmake -S . -B $(TEST_BUILD) -DHF_SANITIZE=ON -DHF_BUILD_BENCH=OFF >/dev/null
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DHF_BUILD_TESTS=OFF >/dev/null
	cmake --build build-bench -j $(JOBS)
	./build-bench/bench_physics

format:
	clang-format -i $$(git ls-files '*.cpp' '*.hpp')

clean:
	rm -rf $(BUILD) $(TEST_BUILD) build-bench
