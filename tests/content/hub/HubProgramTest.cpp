#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/levels/LevelTable.hpp"
#include "engine/ProgressStore.hpp"

namespace {

namespace fs = std::filesystem;

std::vector<int> printedMoney(const std::string& out) {
    std::vector<int> found;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Money = ", 0) == 0) found.push_back(std::stoi(line.substr(8)));
    return found;
}

// Differing pixels of two screenshots inside a band of rows.
int differingPixels(const fs::path& a, const fs::path& b, int top, int bottom) {
    SDL_Surface* sa =
        SDL_ConvertSurfaceFormat(IMG_Load(a.string().c_str()), SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* sb =
        SDL_ConvertSurfaceFormat(IMG_Load(b.string().c_str()), SDL_PIXELFORMAT_RGBA32, 0);
    int n = -1;
    if (sa && sb && sa->w == sb->w && sa->h == sb->h) {
        n = 0;
        for (int y = top; y < bottom; ++y)
            n += std::memcmp(static_cast<Uint8*>(sa->pixels) + y * sa->pitch,
                             static_cast<Uint8*>(sb->pixels) + y * sb->pitch,
                             size_t(sa->w) * 4) != 0;
    }
    SDL_FreeSurface(sa);
    SDL_FreeSurface(sb);
    return n;
}

// The real program from a fresh data folder on a fixed date: the first run's panels, the daily
// gift collected, the hub in Russian and in English, the campaign's level select through the
// fader, level 1 won by the bot and back to the hub with the prize in the wallet, Continue into
// level 2's briefing, the shop's explained goods and a coin pack bought.
TEST(HubProgram, AFirstVisitCollectsTheGiftPlaysLevelOneAndComesBackWithThePrize) {
    const fs::path script = fs::path(__FILE__).parent_path() / "hub_tour.play";
    const fs::path dir = fs::temp_directory_path() / ("hf-hub-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string cmd = "cd '" + dir.string() +
                      "' && '" HF_GAME_BINARY
                      "' --headless --bot --seed 1 --date 2024-03-15 --network on --data-dir data "
                      "--play '" +
                      script.string() + "' >out 2>err </dev/null";
    int status = std::system(cmd.c_str());
    std::stringstream out, err;
    out << std::ifstream(dir / "out").rdbuf();
    err << std::ifstream(dir / "err").rdbuf();
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0)
        << out.str() << err.str().substr(err.str().size() > 4000 ? err.str().size() - 4000 : 0);

    std::vector<int> money = printedMoney(out.str());
    ASSERT_EQ(money.size(), 2u) << out.str();
    EXPECT_TRUE(money[0] % 500 == 0 && money[0] >= 500 && money[0] <= 2500) << "the gift";
    const int won = money[1] - money[0];
    const int prize =
        content::LevelTable::fromFile(content::LevelTable::defaultFile()).rows[0].prize;
    EXPECT_GE(won, prize) << "level 1's prize";
    EXPECT_EQ((won - prize) % 50, 0) << "and any coins picked up on the way";

    auto store = eng::ProgressStore::open(dir / "data" / eng::ProgressStore::kFileName);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("Money"), money[1] + 10000) << "and the coin pack bought last";
    EXPECT_EQ(store->getInt("Day"), 2);
    EXPECT_EQ(store->getInt("TheDate"), 20240315);
    EXPECT_EQ(store->getInt("language"), 1);
    EXPECT_EQ(store->getInt("1"), 1) << "level 1 won";
    store.reset();

    for (const char* shot :
         {"hub-first-run.png", "hub-gift.png", "hub-ru.png", "hub-settings-en.png", "hub-en.png",
          "level1-stars.png", "level1-prize-landing.png", "hub-after-level1.png",
          "continue-info.png", "shop-boosters.png", "shop-weapons.png", "coin-packs.png",
          "coin-pack-bought.png"})
        EXPECT_TRUE(fs::exists(dir / "data" / shot)) << shot;
    // The subtitle and the captions read differently in the two languages.
    EXPECT_GT(differingPixels(dir / "data" / "hub-ru.png", dir / "data" / "hub-en.png", 230, 280),
              10);
    EXPECT_GT(differingPixels(dir / "data" / "hub-ru.png", dir / "data" / "hub-en.png", 620, 660),
              10);
    fs::remove_all(dir);
}

}  // namespace
