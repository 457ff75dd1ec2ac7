#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

namespace hf::test {

// A fresh folder of this process's own under the system's temporary folder, removed with the
// object: `prefix` keeps two suites apart when they run at once.
struct TempDir {
    explicit TempDir(const std::string& prefix)
        : path(std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::filesystem::path path;
};

}  // namespace hf::test
