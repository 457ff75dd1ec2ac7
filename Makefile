# The two set-up commands: `make run` builds and opens the game, `make test` builds and runs the tests.
# Both install missing Debian packages first.
JOBS ?= $(shell nproc)
BUILD ?= build
TEST_BUILD ?= build-test

.PHONY: deps build run test cross-test bench fuzz format clean install deb pack

deps:
	@./scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DHF_BUILD_TESTS=OFF -DHF_BUILD_BENCH=OFF >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target hingefight

PREFIX ?= /usr/local

# Installs into PREFIX (the desktop entry, icons and metainfo with the program and its data).
install: deps
	cmake -S . -B $(BUILD) -DHF_BUILD_TESTS=OFF -DHF_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package of what install puts down, in $(BUILD).
deb: deps
	cmake -S . -B $(BUILD) -DHF_BUILD_TESTS=OFF -DHF_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && cpack -G DEB

# The data folder packed into one archive, $(BUILD)/data.tar (what a phone's package carries;
# `hingefight --data-root $(BUILD)/data.tar` reads it).
pack:
	@mkdir -p $(BUILD)
	./scripts/pack-data.sh data $(BUILD)/data.tar

run: build
	./$(BUILD)/hingefight $(ARGS)

# The tests run in the sanitizer build, so memory errors fail the suite.
test: deps
	cmake -S . -B $(TEST_BUILD) -DHF_SANITIZE=ON -DHF_BUILD_BENCH=OFF >/dev/null
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS)

# The game and the engine's tests built for another CPU (arm64, or CROSS_ARCH=armhf) and run under
# qemu: the engine's tests must pass and the fights of tests/app/determinism must reach the very
# state hashes this machine's test build reaches. Installs the cross toolchain when missing.
CROSS_ARCH ?= arm64
cross-test: deps
	cmake -S . -B $(TEST_BUILD) -DHF_SANITIZE=ON -DHF_BUILD_BENCH=OFF >/dev/null
	cmake --build $(TEST_BUILD) -j $(JOBS) --target hingefight
	JOBS=$(JOBS) ./scripts/cross-build.sh $(CROSS_ARCH)
	ASAN_OPTIONS=detect_leaks=0 ./scripts/cross-test.sh $(CROSS_ARCH) $(TEST_BUILD)/hingefight

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DHF_BUILD_TESTS=OFF >/dev/null
	cmake --build build-bench -j $(JOBS)
	./build-bench/bench_physics

# libFuzzer needs clang (Debian package clang); the game's own build does not.
fuzz: deps
	@command -v clang++ >/dev/null || { echo "make fuzz needs clang++: apt-get install clang"; exit 1; }
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DHF_FUZZ=ON -DHF_BUILD_TESTS=OFF \
		-DHF_BUILD_BENCH=OFF >/dev/null
	cmake --build build-fuzz -j $(JOBS)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.hpp')

clean:
	rm -rf $(BUILD) $(TEST_BUILD) build-bench build-fuzz build-cross-arm64 build-cross-armhf
