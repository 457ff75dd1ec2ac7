/*
 * Builds tar archives in a temporary folder, mounts them and checks what the data file readers
 * return for paths that run through the archive file as if it were a folder. One test reads whole
 * tables and a seekable stream from a good archive, the other feeds the mount damaged or foreign
 * bytes and expects a reason back. An empty string from the mount means success. Mounts outlast
 * the call that makes them, so the fixture unmounts after each test.
 */
#include "engine/files/DataArchive.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/DataFile.hpp"
#include "support/TarArchive.hpp"
#include "support/TempDir.hpp"

namespace eng {
namespace {

namespace fs = std::filesystem;
using hf::test::TarArchive;

class DataArchiveTest : public ::testing::Test {
  protected:
    void TearDown() override { unmountDataArchives(); }
    // The temporary stream closes at the end of its statement, so the bytes are on disk before the
    // path is returned. An existing file of that name is replaced.
    fs::path write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return dir / name;
    }
    // Declared before dir, which binds to its path during construction.
    hf::test::TempDir temp{"hf-archive-"};
    const fs::path& dir = temp.path;
};

// A font is read glyph by glyph where it lies: an entry's stream seeks and reads within the
// entry only, and a table reads whole, as from disk.
TEST_F(DataArchiveTest, EntriesReadInPlaceAsFilesWould) {
    std::string font(1300, '\0');
    // Neighbouring bytes differ and the pattern repeats only after 256, so a read that starts a
    // few bytes off shows up.
    for (size_t i = 0; i < font.size(); ++i) font[i] = char(i * 7);
    const fs::path archive = write("data.tar", TarArchive()
                                                   .folder("./")
                                                   .file("./levels.json", "{\"version\": 1}")
                                                   .folder("fonts/")
                                                   .file("fonts/a.ttf", font)
                                                   .file("empty.json", "")
                                                   .finish());
    ASSERT_EQ(mountDataArchive(archive), "");

    EXPECT_EQ(readDataFile(archive / "levels.json").text, "{\"version\": 1}");
    // No "sub" exists in the archive: the dots are resolved in the path itself.
    EXPECT_EQ(readDataFile(archive / "sub" / ".." / "levels.json").text, "{\"version\": 1}");
    DataFileText empty = readDataFile(archive / "empty.json");
    EXPECT_TRUE(empty) << empty.error;
    EXPECT_EQ(readDataFile(archive / "fonts/a.ttf").text, font);
    EXPECT_EQ(readDataFile(archive / "fonts/a.ttf", 1024).error,
              "it is larger than the 1024 bytes a data file may have");
    // A name not there, a folder, and a path that goes on below a file.
    for (const char* absent : {"missing.json", "fonts", "fonts/a.ttf/x"})
        EXPECT_EQ(readDataFile(archive / absent).error, "the data archive has no such file")
            << absent;

    OpenedFile entry = openFile(archive / "fonts" / "a.ttf");
    ASSERT_TRUE(entry) << entry.error;
    SDL_RWops* rw = entry.stream.get();
    EXPECT_EQ(SDL_RWsize(rw), 1300);
    EXPECT_EQ(SDL_RWseek(rw, -4, RW_SEEK_END), 1296);
    char tail[8] = {};
    // Eight bytes are asked for at 1296 of 1300, so four come back.
    EXPECT_EQ(SDL_RWread(rw, tail, 1, sizeof tail), 4u);  // never into the padding beyond
    EXPECT_EQ(std::string(tail, 4), font.substr(1296));
    EXPECT_EQ(SDL_RWseek(rw, -1, RW_SEEK_SET), -1);
    EXPECT_EQ(SDL_RWseek(rw, 600, RW_SEEK_SET), 600);
    // SDL counts objects, not bytes: two of two bytes each fill four chars.
    EXPECT_EQ(SDL_RWread(rw, tail, 2, 2), 2u);
    EXPECT_EQ(std::string(tail, 4), font.substr(600, 4));

    // Outside the archive's path, files come from disk as before.
    EXPECT_EQ(readDataFile(write("plain.json", "{}")).text, "{}");
    unmountDataArchives();
    EXPECT_EQ(SDL_RWseek(rw, 0, RW_SEEK_SET), 0) << "an open entry outlives its mount";
    EXPECT_EQ(SDL_RWread(rw, tail, 1, 4), 4u);
    // With the mount gone the path leads through a plain file on disk, so the read fails.
    EXPECT_NE(readDataFile(archive / "levels.json").error, "");
}

// An archive given on the command line is outside input: whatever is wrong with it refuses it
// whole with a reason, before any table is read from it.
TEST_F(DataArchiveTest, ADamagedOrForeignArchiveIsRefusedWithItsReason) {
    // The entry takes a 512-byte header and 700 bytes padded to 1024, so 900 falls within its data
    // and 1536 is where the next header starts.
    const std::string good = TarArchive().file("a.json", std::string(700, 'a')).finish();
    auto damaged = [&](size_t at, char byte) {
        std::string b = good;
        b[at] = byte;
        return b;
    };
    struct Case {
        const char* what;
        std::string bytes;
        const char* error;  // a part of it
    };
    const Case cases[] = {
        {"a flipped name byte", damaged(0, 'b'), "at byte 0: a header's checksum is wrong"},
        {"cut inside an entry", good.substr(0, 900), "'a.json' runs past the end"},
        {"cut inside a header", good.substr(0, 1536 + 100), "ends inside a header"},
        {"a text file", std::string(600, 'x'), "checksum is wrong"},
        {"climbing out", TarArchive().file("../a.json", "{}").finish(), "lies outside"},
        {"absolute", TarArchive().file("/etc/a.json", "{}").finish(), "lies outside"},
        {"a link", TarArchive().file("a.json", "", '2').finish(), "neither a file nor a folder"},
        {"a pax header", TarArchive().file("x", "19 path=a.json\n", 'x').finish(), "neither"},
        {"nothing in it", TarArchive().folder("fonts/").finish(), "holds no file"},
        {"missing", "", "No such file or directory"},
    };
    for (const Case& c : cases) {
        // Empty bytes mark the case whose file is never written.
        const fs::path file = c.bytes.empty() ? dir / "absent.tar" : write("bad.tar", c.bytes);
        const std::string error = mountDataArchive(file);
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(readDataFile(file / "a.json").error, "") << c.what;
    }
    // The size field is checked for itself too, not only through the checksum.
    TarArchive sized;
    sized.file("a.json", "{}");
    // Eleven characters at the header's size field, the last of them no octal digit.
    std::copy_n("0000000000z", 11, &sized.bytes[124]);
    // A tar checksum is summed with its own eight bytes taken as spaces, so they are blanked
    // before the loop.
    std::fill_n(&sized.bytes[148], 8, ' ');
    unsigned sum = 0;
    for (size_t i = 0; i < 512; ++i) sum += static_cast<unsigned char>(sized.bytes[i]);
    // Six octal digits and the terminator take seven bytes; the eighth stays a space.
    std::snprintf(&sized.bytes[148], 8, "%06o", sum);
    EXPECT_NE(mountDataArchive(write("sized.tar", sized.finish())).find("no readable size"),
              std::string::npos);
}

}  // namespace
}  // namespace eng
