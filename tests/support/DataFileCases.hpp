#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/DataFile.hpp"

namespace hf::test {

// What may stand under a data file's name, and what the reader must say of each: a device or a
// pipe would otherwise be read for ever or waited on for ever. Run once for each way of opening
// files, with the reader's cap at 1024 bytes.
inline void expectOnlyRegularFilesOfAtMostTheCap(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    std::ofstream(dir / "table.json") << "{\"version\": 1}";
    std::ofstream(dir / "big.json") << std::string(2048, ' ');
    fs::create_directory(dir / "folder");
    fs::create_symlink("/dev/zero", dir / "zero.json");
    fs::create_symlink(dir / "table.json", dir / "link.json");
    ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::string error;  // empty: read whole
    };
    const Case cases[] = {
        {"table.json", ""},
        {"link.json", ""},
        {"big.json", "it is larger than the 1024 bytes a data file may have"},
        {"folder", "it is a directory, not a data file"},
        {"zero.json", "it is a device, not a data file"},
        {"pipe.json", "it is a pipe, not a data file"},
        {"missing.json", "No such file or directory"},
    };
    for (const Case& c : cases) {
        eng::DataFileText read = eng::readDataFile(dir / c.name, 1024);
        EXPECT_EQ(read.error, c.error) << c.name;
        EXPECT_EQ(read.text, c.error.empty() ? "{\"version\": 1}" : "") << c.name;
    }
}

}  // namespace hf::test
