#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    std::stringstream s;
    s << std::ifstream(p).rdbuf();
    return s.str();
}

// The switches a script names on its "#   hingefight --headless ... --data-dir DIR" line, the
// one place they are written down: make cross-test reads them from there too.
std::string switchesOf(const std::string& script) {
    std::smatch m;
    static const std::regex line(R"(#\s+hingefight --headless (.*) --data-dir DIR)");
    return std::regex_search(script, m, line) ? m[1].str() : "";
}

struct PinnedRun {
    const char* name;
    const char* script;    // in tests/app/determinism
    const char* settings;  // script lines played first
};

void PrintTo(const PinnedRun& r, std::ostream* os) {
    *os << r.name;
}

class PinnedHash : public ::testing::TestWithParam<PinnedRun> {};

// The real program plays a fight to pinned state hashes. A change of arithmetic (a compiler flag,
// a C library's sine, Box2D's own build), of the order of scripts or of what a match draws at
// random moves them: such a change must come with new hashes, and with a look at why. Blood and
// sound effects switched off change nothing of the match, so the same hashes hold.
TEST_P(PinnedHash, AFightReachesTheHashesItsScriptPins) {
    const PinnedRun& run = GetParam();
    const std::string text =
        readFile(fs::path(__FILE__).parent_path() / "determinism" / run.script);
    const std::string switches = switchesOf(text);
    ASSERT_FALSE(switches.empty()) << "the script names its switches";
    ASSERT_NE(text.find("\nexpect-state-hash "), std::string::npos) << "the script pins a hash";
    const fs::path dir = fs::temp_directory_path() /
                         ("hf-pinned-" + std::string(run.name) + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "fight.play") << run.settings << text;
    const std::string cmd = "cd '" + dir.string() + "' && '" HF_GAME_BINARY "' --headless " +
                            switches + " --data-dir data --play fight.play >out 2>err </dev/null";
    const int status = std::system(cmd.c_str());
    const std::string out = readFile(dir / "out"), err = readFile(dir / "err");
    fs::remove_all(dir);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << err << out;
    std::set<std::string> hashes;
    std::istringstream lines(out);
    for (std::string l; std::getline(lines, l);)
        if (l.starts_with("state-hash = ")) hashes.insert(l.substr(13, 16));
    EXPECT_GE(hashes.size(), 5u) << "the fight moves on between the hashes\n" << out;
}

INSTANTIATE_TEST_SUITE_P(Fights, PinnedHash,
                         ::testing::Values(PinnedRun{"ScriptedDuel", "duel_hash.play", ""},
                                           PinnedRun{"BotLevel", "level_hash.play", ""},
                                           PinnedRun{"BotLevelWithoutBloodOrSounds",
                                                     "level_hash.play", "set PRT 1\nset SFX 1\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
