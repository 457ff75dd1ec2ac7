/*
 * Checks the hub's daily gift from the offer to the payment. Opening the hub shows the panel,
 * pressing a box fixes the amount, and the collect button moves it into the stored money and
 * raises the stored day. The tests on the shared fixture read those steps back from the panel, the
 * store and the audio device, in that order of presses. The last one uses a progress file on disk
 * instead, because it needs state that outlives a killed process.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "HubFixture.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/BoxOpen.hpp"
#include "game/frontend/DayBonus.hpp"
#include "game/state/StoreKeys.hpp"

namespace content::test {
namespace {

namespace keys = hf::keys;

class DailyBonus : public Hub {
  protected:
    std::unique_ptr<eng::AudioDevice> device = eng::AudioDevice::open(true);

    void SetUp() override {
        Hub::SetUp();
        device->attachTo(world);
    }
    // Dereferences the search result unchecked, so the hub must be open before this is called.
    hf::DayBonus& bonus() { return *world.findComponent<hf::DayBonus>(); }
    std::string text(std::string_view name) {
        // Searches below the panel, so an object of the same name elsewhere in the hub is not read
        // by mistake.
        return world.find("PanelDailyBonus")->findDescendant(name)->getComponent<eng::Text>()->text;
    }
    int boxSounds() const {
        int n = 0;
        // The comparison adds 1 for each voice in the snapshot that plays the box's clip.
        for (const auto& v : device->snapshot()) n += v.clip == "box-open";
        return n;
    }
};

TEST_F(DailyBonus, TheFirstRunShowsDayOneAndCollectingPaysTheBoxAndRaisesTheDay) {
    openHub();
    frame();
    ASSERT_TRUE(shown("PanelDailyBonus"));
    EXPECT_EQ(text("Day"), "1");
    EXPECT_FALSE(shown("ButtonCollect"));
    EXPECT_FALSE(shown("Amount3"));
    ASSERT_TRUE(click("Box3"));
    const int won = bonus().WinMoney;
    // The amount is drawn, so the test accepts any multiple of 500 from 500 to 2500 and compares
    // the later figures with the one drawn.
    EXPECT_TRUE(won % 500 == 0 && won >= 500 && won <= 2500) << won;
    EXPECT_TRUE(shown("ButtonCollect"));
    EXPECT_TRUE(shown("Amount3"));
    EXPECT_EQ(text("Amount3"), std::to_string(won));
    EXPECT_TRUE(world.find("Box3")->getComponent<hf::BoxOpen>()->playing());
    seconds(1);
    EXPECT_TRUE(world.find("Box3")->getComponent<hf::BoxOpen>()->played());
    EXPECT_EQ(stored(keys::kMoney), 0) << "nothing is paid before the collect";
    ASSERT_TRUE(click("ButtonCollect"));
    EXPECT_EQ(stored(keys::kMoney), won);
    EXPECT_EQ(stored(keys::kDay), 2);
    EXPECT_FALSE(shown("PanelDailyBonus"));
}

TEST_F(DailyBonus, ASecondBoxDoesNothing) {
    openHub();
    frame();
    ASSERT_TRUE(click("Box1"));
    const int won = bonus().WinMoney;
    frames(3);
    // The presses themselves must succeed, on the opened box too; what is tested is that they
    // leave the amount, the animation and the sound alone.
    for (const char* box : {"Box2", "Box1", "Box4"}) ASSERT_TRUE(click(box));
    EXPECT_EQ(bonus().WinMoney, won);
    EXPECT_FALSE(shown("Amount2"));
    EXPECT_FALSE(world.find("Box2")->getComponent<hf::BoxOpen>()->playing());
    EXPECT_EQ(boxSounds(), 1);
    ASSERT_TRUE(click("ButtonCollect"));
    EXPECT_EQ(stored(keys::kMoney), won) << "paid once";
}

// Every amount of the five can come out, and only those.
TEST_F(DailyBonus, TheAmountIsOneToFiveTimesFiveHundred) {
    openHub();
    frame();
    std::set<int> seen;
    for (int k = 0; k < 100; ++k) {
        // Clearing the flag lets the same panel draw again. If the five amounts are equally
        // likely, 100 draws miss a given one with a chance of 0.8 to the power 100, about 2 in ten
        // billion.
        bonus().isCollect = false;
        bonus().SetBonus2();
        seen.insert(bonus().WinMoney);
    }
    EXPECT_EQ(seen, (std::set<int>{500, 1000, 1500, 2000, 2500}));
}

TEST_F(DailyBonus, TheBoxSoundHonoursTheSoundSetting) {
    for (int sfx : {0, 1}) {
        SCOPED_TRACE(sfx);
        store->setInt(keys::kSFX, sfx);
        // Both passes run on the same clock day, so the stored date is cleared and the device
        // silenced; otherwise the first pass could affect the second. A setting of 0 means sound
        // on, 1 means off.
        store->setInt(keys::kTheDay, 0);
        device->stopAll();
        openHub();
        frame();
        ASSERT_TRUE(click("Box1"));
        EXPECT_EQ(boxSounds(), sfx == 0 ? 1 : 0);
    }
}

TEST_F(DailyBonus, AfterFiveCollectionsTheNextDayShowsDayOneAgain) {
    for (int d = 0; d < 6; ++d) {
        openHub();
        frame();
        ASSERT_TRUE(shown("PanelDailyBonus")) << "day " << d;
        // The stored day goes 1 to 6 over five collections; at d = 4 the panel reads 5 and the
        // collect stores 6, and at d = 5 it reads 1.
        EXPECT_EQ(text("Day"), std::to_string(d == 5 ? 1 : d + 1));
        ASSERT_TRUE(click("Box4"));
        ASSERT_TRUE(click("ButtonCollect"));
        if (d == 4) {
            EXPECT_EQ(stored(keys::kDay), 6) << "stored after the fifth, shown on no panel";
        }
        clock->advanceDays(1);
    }
}

// One start of the game on a progress file: the hub, its writes saved at every frame's end.
struct StartOnFile {
    // Declared before the world, which holds a plain pointer to it, so the store is destroyed
    // after the world.
    std::unique_ptr<eng::ProgressStore> store;
    eng::World world;
    explicit StartOnFile(const std::filesystem::path& file)
        : store(eng::ProgressStore::open(file)) {
        world.setStore(store.get());
        world.addSystem(eng::World::Phase::End, [](eng::World& w) { w.store()->flush(); });
        registerAll(world);
        world.loadSceneNow("Menu");
        // One whole frame, so the End system has flushed what the hub wrote on opening before a
        // caller can kill the process.
        world.runFrame(hf::test::kFrameSeconds);
    }
    bool offered() const {
        const eng::GameObject* panel = world.find("PanelDailyBonus");
        return panel && panel->activeInHierarchy();
    }
};

// The gift on screen when the game is killed: the next start that day offers it again, until it
// is collected; a start after the collection does not.
TEST_F(DailyBonus, AKillWhileTheGiftIsOnScreenOffersItAgainAtTheNextStart) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("hf-gift-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "progress.db";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        StartOnFile start(file);
        // Exit code 3 tells the parent that no gift was shown, as the status is then not a
        // SIGKILL. Leaving by _exit keeps the child from running the test program's own shutdown.
        if (!start.offered()) ::_exit(3);
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    // The starts below share this process, so each is preceded by this call to count as a new run.
    hf::DayBonus::forgetRun();
    int won = 0;
    {
        StartOnFile again(file);
        ASSERT_TRUE(again.offered()) << "the killed run's gift is offered again";
        // Still 1: showing the gift does not raise the day, collecting does.
        EXPECT_EQ(again.store->getInt(keys::kDay), 1);
        ASSERT_TRUE(eng::clickButton(again.world, "Box2"));
        won = again.world.findComponent<hf::DayBonus>()->WinMoney;
        ASSERT_TRUE(eng::clickButton(again.world, "ButtonCollect"));
        // The payment reaches the file in this frame's End phase, ready for the next start to
        // read.
        again.world.runFrame(hf::test::kFrameSeconds);
    }
    hf::DayBonus::forgetRun();
    StartOnFile collected(file);
    EXPECT_FALSE(collected.offered()) << "collected once, offered no more that day";
    EXPECT_EQ(collected.store->getInt(keys::kMoney), won);
    EXPECT_EQ(collected.store->getInt(keys::kDay), 2);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace content::test
