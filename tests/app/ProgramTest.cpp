#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "engine/ProgressStore.hpp"
#include "support/Png.hpp"
#include "support/SmallDisk.hpp"

namespace {

namespace fs = std::filesystem;

// An exitCode of -1 means the command did not end by a normal exit.
struct RunResult {
    int exitCode = -1;
    std::string out, err;
};

// A file that is missing or empty gives an empty string, so a check for a message then fails on
// its text and not with an exception.
std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the real hingefight binary, the way a player or CI would.
class Program : public ::testing::Test {
  protected:
    // The process id and the test name in the folder's name keep tests that run at the same time
    // apart. Leftovers under the same name are removed first, because an old store or log would
    // change the result.
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("hf-program-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The shell gets args as they are, so callers must quote their paths. The prefix is joined
    // directly to the quoted binary and has to end with a space. Every run overwrites the same out
    // and err files, which are read back once the process has ended.
    RunResult run(const std::string& args, const std::string& prefix = "") {
        std::string cmd = prefix + "'" HF_GAME_BINARY "' " + args + " >'" + (dir / "out").string() +
                          "' 2>'" + (dir / "err").string() + "' </dev/null";
        int status = std::system(cmd.c_str());
        RunResult r;
        // WEXITSTATUS has a meaning only after a normal exit. When the shell itself reports a
        // child killed by a signal, it exits with 128 plus the signal number, such as 139 for
        // signal 11. Both that and -1 differ from the 0, 1 and 2 the tests expect.
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = readFile(dir / "out");
        r.err = readFile(dir / "err");
        return r;
    }
    std::string data() const { return "--data-dir '" + (dir / "data").string() + "'"; }
    // There is one script file per test, so a second call replaces the first text and a script
    // must be run before the next is written. The temporary stream closes at the end of its
    // statement, so the text is on disk before the path is returned.
    fs::path script(const std::string& text) {
        fs::path p = dir / "script.txt";
        std::ofstream(p) << text;
        return p;
    }
    // A key of the progress the runs left, -1 when there is no store.
    int stored(const char* key) const {
        auto store = eng::ProgressStore::open(dir / "data" / eng::ProgressStore::kFileName);
        return store ? store->getInt(key) : -1;
    }
    // The picture a half-second run in a window under `xvfb` shows, as it opens.
    std::optional<hf::test::Picture> openedWindow(const std::string& xvfb) {
        // No --size or --fullscreen is passed, so the picture shows what the store made the
        // program choose.
        fs::path png = dir / "opened.png";
        int code = run("--scene EngineSandbox --seconds 0.5 " + data() + " --screenshot '" +
                           png.string() + "'",
                       xvfb)
                       .exitCode;
        // ASSERT_EQ would not compile here, since it returns without a value; callers check the
        // returned picture instead.
        EXPECT_EQ(code, 0);
        return hf::test::readPng(png);
    }

    // Root of all that a test writes; TearDown deletes it whole.
    fs::path dir;
};

TEST_F(Program, RefusesAnUnknownSceneListingTheScenes) {
    RunResult r = run("--headless --scene Nowhere " + data());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("unknown scene 'Nowhere'"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("EngineSandbox"), std::string::npos) << r.err;
}

TEST_F(Program, RefusesAnUnusableDataDirectory) {
    // A folder cannot be created below a regular file, so this path fails whatever rights the user
    // has.
    std::ofstream(dir / "plainfile") << "not a directory";
    RunResult r = run("--headless --data-dir '" + (dir / "plainfile" / "inside").string() + "'");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("not usable"), std::string::npos) << r.err;
}

// An installed program finds its data under share/ beside bin/; one without any data says so and
// has no level scenes, until --data-root names the folder.
TEST_F(Program, FindsItsDataWhereverItIsInstalledOrWhereTheSwitchSays) {
    const fs::path built = HF_GAME_BINARY;
    // canonical throws if the build has no data folder beside the binary, which ends the test
    // before any run.
    const fs::path sourceData = fs::canonical(built.parent_path() / "data");
    auto place = [&](const fs::path& bin) {
        fs::create_directories(bin.parent_path());
        std::error_code ec;
        // A hard link cannot cross file systems, for instance when the temporary folder is on
        // another disk, and then the binary is copied. A symbolic link would not do: looking up
        // the running program's path could lead back to the build folder and its data.
        fs::create_hard_link(built, bin, ec);  // the same program under another folder
        if (ec) fs::copy_file(built, bin);
    };
    const fs::path installed = dir / "usr" / "bin" / "hingefight";
    place(installed);
    fs::create_directories(dir / "usr" / "share" / "hingefight");
    fs::copy(sourceData, dir / "usr" / "share" / "hingefight" / "data",
             fs::copy_options::recursive);
    const fs::path bare = dir / "bare" / "hingefight";
    place(bare);
    // run() is tied to the built binary, so this builds the same kind of command for any path. It
    // writes the same out and err files.
    auto runAt = [&](const fs::path& bin, const std::string& args) {
        std::string cmd = "'" + bin.string() + "' --headless --scene LVL_1 " + data() + " " + args +
                          " >'" + (dir / "out").string() + "' 2>'" + (dir / "err").string() +
                          "' </dev/null";
        int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };

    EXPECT_EQ(runAt(installed, ""), 0) << readFile(dir / "err");
    EXPECT_EQ(runAt(bare, ""), 2);
    // Kept in a string because the next runAt overwrites the file. Both messages must come from
    // the same run.
    const std::string err = readFile(dir / "err");
    EXPECT_NE(err.find("No data folder found"), std::string::npos) << err;
    EXPECT_NE(err.find("unknown scene 'LVL_1'"), std::string::npos) << err;
    EXPECT_EQ(runAt(bare, "--data-root '" + sourceData.string() + "'"), 0) << readFile(dir / "err");
    // A wrong --data-root is an error in itself, with its own message.
    EXPECT_EQ(runAt(bare, "--data-root '" + (dir / "nowhere").string() + "'"), 2);
    EXPECT_NE(readFile(dir / "err").find("is not a folder"), std::string::npos);
}

// A phone reads the game's data from one packed archive. A scene played from it is the scene
// played from the folder, picture for picture: the same tables, translations and font.
TEST_F(Program, PlaysASceneFromThePackedDataArchive) {
    const fs::path folder = fs::canonical(fs::path(HF_GAME_BINARY).parent_path() / "data");
    auto shot = [&](const std::string& root, const std::string& name) {
        const fs::path png = dir / (name + ".png");
        RunResult r = run("--headless --scene LVL_1 --seconds 1 --seed 1 --data-dir '" +
                          (dir / name).string() + "' --data-root '" + root + "' --screenshot '" +
                          png.string() + "'");
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err.find("ERROR"), std::string::npos) << name << ": " << r.err;
        return readFile(png);
    };
    const std::string fromArchive = shot(HF_DATA_ARCHIVE, "archive");
    EXPECT_GT(fromArchive.size(), 10000u);
    EXPECT_TRUE(fromArchive == shot(folder.string(), "folder")) << "the pictures differ";

    std::ofstream(dir / "bad.tar") << std::string(1024, 'x');
    RunResult r = run("--headless " + data() + " --data-root '" + (dir / "bad.tar").string() + "'");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("cannot be read: at byte 0: a header's checksum is wrong"),
              std::string::npos)
        << r.err;
}

TEST_F(Program, HeadlessScreenshotIsARealPicture) {
    fs::path png = dir / "shot.png";
    RunResult r = run("--headless --scene EngineSandbox --seconds 2 --seed 3 --frame-report " +
                      data() + " --screenshot '" + png.string() + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto f = hf::test::readPng(png);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->width, 1280);
    EXPECT_EQ(f->height, 720);
    // A blank or barely drawn frame would have only a few colours.
    EXPECT_GT(f->colours(), 50u);
    // Two simulated seconds give 120 frames, which is 60 frames per second.
    EXPECT_NE(r.out.find("frames 120: p50"), std::string::npos) << r.out;
}

TEST_F(Program, ScriptClicksButtonsAndChecksTheStore) {
    fs::path ok = script(
        "set Money 10\nclick PushButton\nframes 2\nexpect Money 10\nexpect-active Joystick true\n"
        "expect-flag Time.timeScale 1.000000\n");
    RunResult r =
        run("--headless --scene EngineSandbox " + data() + " --play '" + ok.string() + "'");
    EXPECT_EQ(r.exitCode, 0) << r.err;

    // The process that set Money has ended, so the value 10 can reach this one only through the
    // data directory.
    RunResult reopened =
        run("--headless " + data() + " --play '" + script("print Money\n").string() + "'");
    EXPECT_NE(reopened.out.find("Money = 10"), std::string::npos)
        << "the store keeps it across runs";

    RunResult missing = run("--headless " + data() + " --play '" +
                            script("frames 1\nclick NoSuchButton\n").string() + "'");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("line 2"), std::string::npos) << missing.err;

    // An unknown command gives 2 instead, the code for input refused before anything runs,
    // although a valid line comes before it.
    RunResult bad =
        run("--headless " + data() + " --play '" + script("frames 1\nfly\n").string() + "'");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("line 2: unknown command 'fly'"), std::string::npos) << bad.err;
}

// What a hostile or unlucky user may pass, refused with a clear line: 2 before anything runs, 1
// for a failed step, never a crash.
TEST_F(Program, RefusesBadInputWithAClearLineAndNeverCrashes) {
    struct Case {
        std::string args;
        std::string script;  // written and passed with --play when not empty
        int exitCode;
        std::string said;
    };
    const fs::path folder = dir / "folder";
    fs::create_directories(folder);
    // 2147483648 is one more than a 32-bit int can hold and is refused with 2, while inf and nan
    // get as far as the step and fail there with 1. The expected texts are fragments, looked for
    // anywhere in stderr.
    const Case cases[] = {
        {"", "set-flag Time.timeScale inf\nframes 30\n", 1,
         "line 1: set-flag failed: can't set flag Time.timeScale to 'inf'"},
        {"", "set-flag Time.timeScale nan\nframes 30\n", 1, "to 'nan'"},
        {"", "set Money 2147483648\n", 2,
         "line 1: set value needs a whole number from -2147483648 to 2147483647"},
        {"--play '" + folder.string() + "'", "", 2, "it is a directory, not a data file"},
        {"--data-dir ''", "", 2, "--data-dir needs a value, got ''"},
        {"--seconds 40000000", "", 2, "--seconds needs a number from 0 to 1000000"},
    };
    for (const Case& c : cases) {
        std::string args = "--headless --scene EngineSandbox " + c.args;
        // The row that tests --data-dir brings its own, and a second one would hide what it
        // checks.
        if (c.args.find("--data-dir") == std::string::npos) args += " " + data();
        if (!c.script.empty()) args += " --play '" + script(c.script).string() + "'";
        RunResult r = run(args);
        EXPECT_EQ(r.exitCode, c.exitCode) << args << "\n" << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << args << "\n" << r.err;
    }
}

// On a phone nobody reads stderr: the line that explains lost progress must be in the log file.
TEST_F(Program, TheLineThatAStoreWasMovedAsideReachesTheLogFile) {
    fs::create_directories(dir / "data");
    // The folder must exist before this write, as a stream does not create one. 4096 bytes of 'x'
    // stand where the store belongs, and the run must still end with 0.
    std::ofstream(dir / "data" / "progress.db") << std::string(4096, 'x');
    RunResult r = run("--headless --scene EngineSandbox " + data());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::string log = readFile(dir / "data" / "hingefight.log");
    EXPECT_NE(log.find("cannot be used"), std::string::npos) << log;
    EXPECT_NE(log.find("moved it to"), std::string::npos) << log;
}

// A picture that cannot be written is a failure of its own, with its reason: neither a success
// nor a failed script check.
TEST_F(Program, AScreenshotThatCannotBeWrittenEndsWithItsOwnExitCode) {
    struct Case {
        std::string target;
        const char* reason;
    };
    const Case cases[] = {{"/dev/full", "No space left on device"},
                          {(dir / "no" / "folder" / "shot.png").string(), "No such file"}};
    for (const Case& c : cases) {
        RunResult r =
            run("--headless --scene EngineSandbox " + data() + " --screenshot '" + c.target + "'");
        EXPECT_EQ(r.exitCode, 4) << c.target << "\n" << r.err;
        EXPECT_NE(r.err.find("couldn't write the screenshot '" + c.target + "'"), std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    }
}

TEST_F(Program, ADataRootWithoutTheGamesTablesIsRefused) {
    RunResult r = run("--headless --scene EngineSandbox --data-root / " + data());
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_NE(r.err.find("does not hold the game's tables (no translations.json, levels.json)"),
              std::string::npos)
        << r.err;
}

TEST_F(Program, TheHelpNamesTheOpeningSceneAndEveryExitCode) {
    RunResult r = run("--help");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("(default: the title, \"Splash\")"), std::string::npos) << r.out;
    for (const char* code :
         {"0 done", "1 a script check failed", "2 refused input", "3 stopped by an error",
          "4 the screenshot could not be written", "5 progress could not be saved"})
        EXPECT_NE(r.out.find(code), std::string::npos) << code;
}

// A disk full for a whole run: the game plays on, tells why, and ends with an exit code of its
// own, since what it could not save is lost. Once there is room, nothing of the earlier runs is.
TEST_F(Program, ProgressLeftUnsavedOnAFullDiskEndsWithItsOwnExitCode) {
    hf::test::SmallDisk disk("hf-program-full");
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    const std::string onDisk = "--data-dir '" + (disk.root() / "data").string() + "'";
    ASSERT_EQ(run("--headless --scene EngineSandbox " + onDisk + " --play '" +
                  script("set Money 10\n").string() + "'")
                  .exitCode,
              0);
    disk.fill();
    RunResult full = run("--headless --scene EngineSandbox " + onDisk + " --play '" +
                         script("expect Money 10\nset Money 20\nframes 3\n").string() + "'");
    EXPECT_EQ(full.exitCode, 5) << full.err;
    EXPECT_NE(full.err.find("the disk is full"), std::string::npos) << full.err;
    EXPECT_NE(full.err.find("changes to the progress could not be saved"), std::string::npos)
        << full.err;
    EXPECT_EQ(full.err.find("disk I/O error"), std::string::npos) << full.err;
    disk.makeRoom();
    RunResult after = run("--headless --scene EngineSandbox " + onDisk + " --play '" +
                          script("expect Money 10\n").string() + "'");
    EXPECT_EQ(after.exitCode, 0) << after.err;
}

TEST_F(Program, RealWindowUnderXvfbTakesAScreenshot) {
    // A missing tool fails the test instead of skipping it, so the window tests cannot drop out
    // unnoticed.
    ASSERT_EQ(std::system("command -v xvfb-run >/dev/null"), 0)
        << "xvfb-run is missing: the set-up installs the xvfb package";
    fs::path png = dir / "window.png";
    // With -a, xvfb-run picks a free display number, so parallel tests do not collide.
    RunResult r =
        run("--scene EngineSandbox --seconds 1 " + data() + " --screenshot '" + png.string() + "'",
            "xvfb-run -a -s '-screen 0 1280x720x24' ");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto f = hf::test::readPng(png);
    ASSERT_TRUE(f);
    EXPECT_GT(f->width, 0);
    EXPECT_GT(f->colours(), 50u);
}

// A script drives the real window too (recording the game's sound needs one): its clicks and keys
// reach the next frame, its pictures are the window's, a failed check still fails the run, and
// the run ends with the script.
TEST_F(Program, RealWindowRunsAScript) {
    const std::string xvfb = "xvfb-run -a -s '-screen 0 1280x720x24' ";
    fs::path ok = script(
        "set Money 10\nclick PushButton\nframes 2\nexpect Money 10\nkey Escape\nframes 1\n"
        "screenshot shot.png\nprint Money\n");
    RunResult r = run("--scene EngineSandbox " + data() + " --play '" + ok.string() + "'", xvfb);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Money = 10"), std::string::npos) << r.out;
    auto shot = hf::test::readPng(dir / "data" / "shot.png");
    ASSERT_TRUE(shot);
    EXPECT_GT(shot->colours(), 50u);

    RunResult failed = run("--scene EngineSandbox " + data() + " --play '" +
                               script("frames 1\nexpect Money 11\n").string() + "'",
                           xvfb);
    EXPECT_EQ(failed.exitCode, 1) << failed.err;
}

// The window opens again at the size it was left at; a hand-edited size no screen can show
// falls back to the default.
TEST_F(Program, TheWindowRemembersItsSize) {
    const std::string xvfb = "xvfb-run -a -s '-screen 0 1280x720x24' ";
    // The size given by the switch must be stored when the run ends; the checks below depend on
    // it.
    ASSERT_EQ(run("--scene EngineSandbox --seconds 0.2 --size 800x600 " + data(), xvfb).exitCode,
              0);
    EXPECT_EQ(stored("WindowWidth"), 800);
    auto f = openedWindow(xvfb);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->width, 800) << "opened at the remembered size, not the default";
    {
        // The inner block destroys the store before the next run starts, so the test does not hold
        // the file open while the program uses it. The flush writes the edited width out first.
        auto store = eng::ProgressStore::open(dir / "data" / eng::ProgressStore::kFileName);
        ASSERT_TRUE(store);
        store->setInt("WindowWidth", 99999);
        store->flush();
    }
    ASSERT_EQ(run("--scene EngineSandbox --seconds 0.2 " + data(), xvfb).exitCode, 0);
    // The default width also replaces the bad one in the store, so 99999 does not come back on a
    // later start.
    EXPECT_EQ(stored("WindowWidth"), 1280);
}

// Fullscreen is remembered too, and a run in it keeps the windowed size the player had, not the
// screen's: the next run opens fullscreen at the screen's size (Xvfb's screen here is 1024x768).
TEST_F(Program, TheWindowRemembersFullscreenAndKeepsTheWindowedSize) {
    const std::string xvfb = "xvfb-run -a -s '-screen 0 1024x768x24' ";
    ASSERT_EQ(run("--scene EngineSandbox --seconds 0.2 --size 800x600 " + data(), xvfb).exitCode,
              0);
    EXPECT_EQ(stored("Fullscreen"), 0);
    // No --size this time, so 800x600 must survive from the run before even though the window now
    // fills the screen.
    ASSERT_EQ(run("--scene EngineSandbox --seconds 0.3 --fullscreen " + data(), xvfb).exitCode, 0);
    EXPECT_EQ(stored("Fullscreen"), 1);
    EXPECT_EQ(stored("WindowWidth"), 800);
    EXPECT_EQ(stored("WindowHeight"), 600);
    auto f = openedWindow(xvfb);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->width, 1024) << "opened fullscreen from the store";
    EXPECT_EQ(f->height, 768);
}

}  // namespace
