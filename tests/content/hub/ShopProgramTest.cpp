#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/ProgressStore.hpp"

namespace {

namespace fs = std::filesystem;

// The real program from a fresh data folder: coins to spend, a skin bought and worn, a booster
// and a weapon bought, the campaign's booster strip, a coin pack cancelled and "no ads" paid,
// then level 1 offering what was bought, with no interstitial over its panel.
TEST(ShopProgram, TheShopTourBuysWearsAndFindsTheGoodsInLevelOne) {
    const fs::path script = fs::path(__FILE__).parent_path() / "shop_tour.play";
    const fs::path dir = fs::temp_directory_path() / ("hf-shop-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string cmd = "cd '" + dir.string() +
                      "' && '" HF_GAME_BINARY
                      "' --headless --scene Menu --seed 1 --date 2024-03-15 --data-dir data "
                      "--play '" +
                      script.string() + "' >out 2>err </dev/null";
    int status = std::system(cmd.c_str());
    std::stringstream out, err;
    out << std::ifstream(dir / "out").rdbuf();
    err << std::ifstream(dir / "err").rdbuf();
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0)
        << out.str() << err.str().substr(err.str().size() > 4000 ? err.str().size() - 4000 : 0);
    for (const char* shot :
         {"shop-skins.png", "shop-boosters.png", "shop-weapons.png", "campaign-boosters.png",
          "store-sheet.png", "level1-info.png", "level1-fight.png"})
        EXPECT_GT(fs::file_size(dir / "data" / shot), 10000u) << shot;
    auto store = eng::ProgressStore::open(dir / "data" / eng::ProgressStore::kFileName);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("Skin"), 4);
    EXPECT_EQ(store->getInt("Skin4"), 1);
    EXPECT_EQ(store->getInt("Force"), 1);
    EXPECT_EQ(store->getInt("Shield"), 1);
    EXPECT_EQ(store->getInt("Stick"), 1);
    EXPECT_EQ(store->getInt("Motuga"), 0);
    EXPECT_EQ(store->getInt("Money"), 500);
    EXPECT_EQ(store->getInt("NoAds"), 1);
    store.reset();
    fs::remove_all(dir);
}

}  // namespace
