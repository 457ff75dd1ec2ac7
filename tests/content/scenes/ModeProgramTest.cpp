/*
 * Plays scripts through the game binary in a child process, then checks that it exits with 0 and
 * leaves pictures of the right width. Each row of the table at the end becomes one test: its
 * script and arguments go into a shell command run in a temporary directory, and the pictures are
 * read back from the data directory beneath it. A row's width serves both as the check on its
 * pictures and as part of the test's name, so it has to agree with any --size in the arguments.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The real program runs a script of the modes, as a player's clicks would (the bot on the
// player's side in a fight), and leaves its pictures in the data directory; some also in an
// upright phone's window, whose layouts differ.
struct ScriptRun {
    const char* script;  // from tests/content
    const char* arguments;
    std::vector<const char*> pictures;
    int width = 1280;  // of the pictures, as --size in `arguments` sets it
};

// GoogleTest finds this by argument-dependent lookup, so a failing row is shown by its script's
// path instead of a dump of the struct's bytes.
void PrintTo(const ScriptRun& r, std::ostream* os) {
    *os << r.script;
}

class ModeProgram : public ::testing::TestWithParam<ScriptRun> {};

TEST_P(ModeProgram, PlaysItsScriptToTheEnd) {
    const ScriptRun& run = GetParam();
    // Two parents up from this source file is tests/content, the root that the table's script
    // paths are relative to.
    const fs::path script = fs::path(__FILE__).parent_path().parent_path() / run.script;
    // Several rows share a script and so a stem; the process id keeps them apart when they run in
    // parallel processes. Within one process they run in turn, and each starts by emptying the
    // directory.
    const fs::path dir = fs::temp_directory_path() /
                         ("hf-" + script.stem().string() + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // After the cd, the relative names data, out and err all land in the run's own directory.
    // HF_GAME_BINARY must be a string literal, as it is joined to its neighbours at compile time.
    std::string cmd = "cd '" + dir.string() + "' && '" HF_GAME_BINARY "' --headless " +
                      run.arguments + " --data-dir data --play '" + script.string() +
                      "' >out 2>err </dev/null";
    // This is a wait status, not an exit code, hence the two macros below: WEXITSTATUS means
    // something only once WIFEXITED holds.
    int status = std::system(cmd.c_str());
    std::stringstream out;
    out << std::ifstream(dir / "out").rdbuf() << std::ifstream(dir / "err").rdbuf();
    ASSERT_TRUE(WIFEXITED(status));
    // Only the tail of a long log is shown: 5000 characters start at 1000, while 300 start at 0,
    // since the unsigned subtraction would wrap there.
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << out.str().substr(out.str().size() > 4000 ? out.str().size() - 4000 : 0);
    for (const char* png : run.pictures) {
        SDL_Surface* shot = IMG_Load((dir / "data" / png).string().c_str());
        ASSERT_NE(shot, nullptr) << png;
        EXPECT_EQ(shot->w, run.width);
        SDL_FreeSurface(shot);
    }
    // Reached only when no ASSERT has failed, so a missing picture leaves the directory behind to
    // look into.
    fs::remove_all(dir);
}

// A first session's round of every mode and the privacy screens, each screen a picture.
const std::vector<const char*> kRoundShots = {
    "round-zombie.png",   "round-defence.png",   "round-gold.png",
    "round-duel.png",     "round-zombies2p.png", "round-online.png",
    "round-campaign.png", "round-privacy.png",   "round-settings.png"};

// Test names must be unique within the suite, so two rows with the same script have to differ in
// locale or in being upright.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ModeProgram,
    ::testing::Values(
        ScriptRun{"modes/duel/duel_bot.play",
                  "--bot --scene 2PMode --seed 1",
                  {"duel-start.png", "duel-fight.png", "duel-result.png"}},
        ScriptRun{
            "modes/online/online_bot.play",
            "--bot --seed 7 --date 2024-03-15 --network on",
            {"online-search.png", "online-ready.png", "online-fight.png", "online-result.png"}},
        ScriptRun{"hub/mode_round.play", "--seed 1 --date 2024-03-15 --network on --locale en",
                  kRoundShots},
        ScriptRun{"hub/mode_round.play",
                  "--seed 1 --date 2024-03-15 --network on --locale en --size 360x640", kRoundShots,
                  360},
        ScriptRun{"hub/mode_round.play", "--seed 1 --date 2024-03-15 --network on --locale ru",
                  kRoundShots},
        ScriptRun{"hub/mode_round.play",
                  "--seed 1 --date 2024-03-15 --network on --locale ru --size 360x640", kRoundShots,
                  360},
        ScriptRun{"hub/mode_pages.play",
                  "--date 2024-03-15",
                  {"solo-page.png", "duo-chooser.png", "duo-modes.png"}},
        ScriptRun{"modes/zombies/zombie_hub.play",
                  "--bot --scene Menu --seed 4 --date 2024-03-15",
                  {"zombie-start.png", "zombie-fight.png", "zombie-over.png", "zombie-record.png"}},
        ScriptRun{"modes/defence/defence_bot.play",
                  "--bot --seed 1",
                  {"defence-hub.png", "defence-start.png", "defence-fight.png", "defence-over.png",
                   "defence-record.png"}},
        ScriptRun{"modes/gold/gold_bot.play",
                  "--bot --seed 1",
                  {"gold-start.png", "gold-info.png", "gold-dig.png", "gold-money.png",
                   "gold-record.png"}},
        ScriptRun{"modes/duel/duel_bot.play",
                  "--bot --scene 2PMode --seed 1 --size 360x640",
                  {"duel-start.png", "duel-fight.png", "duel-result.png"},
                  360},
        ScriptRun{"hub/mode_pages.play",
                  "--date 2024-03-15 --size 360x640",
                  {"solo-page.png", "duo-chooser.png", "duo-modes.png"},
                  360},
        ScriptRun{"modes/zombies/zombie_hub.play",
                  "--bot --scene Menu --seed 4 --date 2024-03-15 --size 360x640",
                  {"zombie-start.png", "zombie-fight.png", "zombie-over.png", "zombie-record.png"},
                  360},
        ScriptRun{"modes/defence/defence_bot.play",
                  "--bot --seed 1 --size 360x640",
                  {"defence-hub.png", "defence-start.png", "defence-fight.png", "defence-over.png",
                   "defence-record.png"},
                  360}),
    [](const auto& info) {
        std::string name = fs::path(info.param.script).stem().string();
        name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
        // The same script in two languages: the --locale it is run with tells them apart.
        if (const char* locale = std::strstr(info.param.arguments, "--locale "))
            name += std::string(locale + 9, 2);
        // Traced for the Russian upright round: mode_round loses its underscore to become
        // moderound, gains ru, and its width of 360 makes it moderoundruupright.
        return info.param.width == 1280 ? name : name + "upright";
    });

}  // namespace
