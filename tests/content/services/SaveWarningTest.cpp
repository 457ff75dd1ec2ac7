// The banner that tells the player their progress is not being saved, over whatever scene runs.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/Content.hpp"
#include "content/services/SaveWarningBanner.hpp"
#include "engine/GameObject.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/SaveWarning.hpp"
#include "game/frontend/Translations.hpp"
#include "game/state/StoreKeys.hpp"
#include "support/GameWorld.hpp"
#include "support/SmallDisk.hpp"

namespace content::test {
namespace {

namespace fs = std::filesystem;

// A run of the game on a progress file, its writes saved at every frame's end.
class SaveWarningBanner : public ::testing::Test {
  protected:
    void open(const fs::path& file) {
        store = eng::ProgressStore::open(file);
        ASSERT_NE(store, nullptr);
        world.setStore(store.get());
        world.addSystem(eng::World::Phase::End, [](eng::World& w) { w.store()->flush(); });
        registerAll(world);
        createSaveWarning(world);
        world.loadSceneNow("EngineSandbox");
        frames(1);
    }
    void frames(int n) {
        for (int k = 0; k < n; ++k) world.runFrame(hf::test::kFrameSeconds);
    }
    // What the banner says, empty while it is hidden.
    std::string said() const {
        const eng::GameObject* banner = world.find(kSaveWarningBanner);
        if (!banner || !banner->activeInHierarchy()) return {};
        return banner->findDescendant("SaveWarningText")->getComponent<eng::Text>()->text;
    }

    hf::test::MutedLog muted;
    std::unique_ptr<eng::ProgressStore> store;
    eng::World world;
};

// A deleted data folder is made again at the frame's end; the player is told for a few seconds,
// in their language, and the banner survives a scene change.
TEST_F(SaveWarningBanner, TellsThatADeletedFolderWasMadeAgainForAFewSeconds) {
    const fs::path dir = fs::temp_directory_path() / ("hf-banner-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    open(dir / "progress.db");
    store->setInt(hf::keys::kLanguage, 1);
    frames(2);
    EXPECT_EQ(said(), "");
    fs::remove_all(dir);
    store->setInt(hf::keys::kMoney, 77);
    frames(2);
    EXPECT_EQ(said(), hf::tr("save.folder_restored", 1));
    EXPECT_TRUE(fs::exists(dir / "progress.db"));
    world.loadSceneNow("FighterSandbox");
    frames(int(hf::SaveWarning::kRestoredSeconds * 60) - 30);
    EXPECT_EQ(said(), hf::tr("save.folder_restored", 1)) << "still up, over the next scene";
    frames(60);
    EXPECT_EQ(said(), "");
    world.setStore(nullptr);
    store.reset();
    EXPECT_EQ(eng::ProgressStore::open(dir / "progress.db")->getInt(hf::keys::kMoney), 77);
    fs::remove_all(dir);
}

TEST_F(SaveWarningBanner, SaysTheDiskIsFullUntilThereIsRoom) {
    hf::test::SmallDisk disk("hf-banner-full");
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    open(disk.root() / "data" / "progress.db");
    disk.fill();
    for (int k = 0; k < 100; ++k) store->setInt("key" + std::to_string(k), k);
    frames(2);
    EXPECT_EQ(said(), hf::tr("save.disk_full", 0));
    store->setInt(hf::keys::kLanguage, 3);
    frames(1);
    EXPECT_EQ(said(), hf::tr("save.disk_full", 3)) << "follows the language";
    disk.makeRoom();
    frames(2);  // saved at the first frame's end, said at the next
    EXPECT_EQ(said(), "");
    EXPECT_FALSE(store->hasPending());
}

}  // namespace
}  // namespace content::test
