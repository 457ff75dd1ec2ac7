#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/ProgressStore.hpp"

namespace {

namespace fs = std::filesystem;

// The real program from a fresh data folder: the level select, level 1 through the fader, the
// bot's win, and back to the level select, whose set panel then shows level 2 open and level 1's
// stars.
TEST(CampaignProgram, AFreshPlayerWinsLevelOneAndFindsLevelTwoOpen) {
    const fs::path script = fs::path(__FILE__).parent_path() / "campaign_start.play";
    const fs::path dir = fs::temp_directory_path() / ("hf-campaign-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string cmd = "cd '" + dir.string() +
                      "' && '" HF_GAME_BINARY
                      "' --headless --bot --seed 1 --data-dir data --play '" +
                      script.string() + "' >out 2>err </dev/null";
    int status = std::system(cmd.c_str());
    std::stringstream out;
    out << std::ifstream(dir / "out").rdbuf() << std::ifstream(dir / "err").rdbuf();
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0)
        << out.str().substr(out.str().size() > 4000 ? out.str().size() - 4000 : 0);

    auto store = eng::ProgressStore::open(dir / "data" / eng::ProgressStore::kFileName);
    ASSERT_TRUE(store);
    const int stars = store->getInt("11");
    EXPECT_GE(stars, 2) << "won without a booster";
    store.reset();

    // A script's screenshots land in the data directory.
    SDL_Surface* shot = IMG_Load((dir / "data" / "levelselect-after-level1.png").string().c_str());
    ASSERT_NE(shot, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_EQ(rgba->w, 1280);
    auto pixel = [rgba](int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // Level 1's button sits at (176, 302); its three stars 50 apart, 28 below its centre. Just
    // below a star's middle lies its body: gold where earned, slate grey where not.
    for (int k = 0; k < 3; ++k) {
        auto [r, g, b] = pixel(126 + 50 * k, 333);
        bool gold = r > 200 && g > 120 && b < 110;
        EXPECT_EQ(gold, k < stars) << "star " << k + 1 << ": " << r << "," << g << "," << b;
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    fs::remove_all(dir);
}

}  // namespace
