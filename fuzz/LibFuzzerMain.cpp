// One libFuzzer program per target; the build names the target with HF_FUZZ_TARGET.
#include <cstddef>
#include <cstdint>

#include "FuzzTargets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::HF_FUZZ_TARGET(data, size);
}
