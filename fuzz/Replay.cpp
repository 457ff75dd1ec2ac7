// Runs every file of the given folders through one fuzz target, as ctest does with the seed
// corpus and the crash files kept from fuzzing: a fault that comes back fails (or crashes) here.
//
//   hf_fuzz_replay TARGET FOLDER...
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTargets.hpp"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: hf_fuzz_replay TARGET FOLDER...\n");
        return 2;
    }
    fuzz::Target target = fuzz::targetNamed(argv[1]);
    if (!target) {
        std::fprintf(stderr, "hf_fuzz_replay: no target named '%s'\n", argv[1]);
        return 2;
    }
    std::vector<std::filesystem::path> files;
    for (int k = 2; k < argc; ++k) {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(argv[k], ec))
            if (e.is_regular_file()) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "hf_fuzz_replay: no inputs for '%s'\n", argv[1]);
        return 1;
    }
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::printf("%s\n", f.filename().c_str());
        std::fflush(stdout);
        target(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs ran through %s\n", files.size(), argv[1]);
    return 0;
}
