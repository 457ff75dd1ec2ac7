#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/Png.hpp"

namespace {

namespace fs = std::filesystem;

// The real program plays the two-player zombie game with the bot from a script, as a player's
// clicks and keys would, and draws the arena mid-fight and the slowed end.
TEST(ZombieProgram, TheBotPlaysTheTwoPlayerGameToItsSlowedEndAndPausesIt) {
    const fs::path script = fs::path(__FILE__).parent_path() / "zombies_bot.play";
    const fs::path dir = fs::temp_directory_path() / ("hf-zombies-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string cmd = "cd '" + dir.string() +
                      "' && '" HF_GAME_BINARY
                      "' --headless --bot --scene 2PModeZombie --seed 4 --data-dir data --play '" +
                      script.string() + "' >out 2>err </dev/null";
    int status = std::system(cmd.c_str());
    std::stringstream out;
    out << std::ifstream(dir / "out").rdbuf() << std::ifstream(dir / "err").rdbuf();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << out.str().substr(out.str().size() > 4000 ? out.str().size() - 4000 : 0);
    // The script's pictures land in the data directory, beside the store and the log.
    for (const char* png : {"zombie2p-fight.png", "zombie2p-end.png"}) {
        auto shot = hf::test::readPng(dir / "data" / png);
        ASSERT_TRUE(shot) << png;
        EXPECT_EQ(shot->width, 1280);
        EXPECT_EQ(shot->height, 720);
        EXPECT_GT(shot->colours(), 1000u) << png << " shows the painted arena";
    }
    fs::remove_all(dir);
}

}  // namespace
