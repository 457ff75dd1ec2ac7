/*
 * Checks that one stored setting turns a level into its one-player or two-player form while the
 * scene loads. The scene builder creates the P2GameSelected switch first, then the bars, controls,
 * count-ins, camera scripts and spawner, and last fills in the switch's references to them. The
 * test stores the mode, loads the scene and reads which objects are active and which components
 * are enabled. Whether a part's creation step ran shows that the choice fell before that part came
 * to life.
 */
#include <gtest/gtest.h>

#include "content/fighters/Fighters.hpp"
#include "engine/GameObject.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "game/campaign/CounDown2PGame.hpp"
#include "game/campaign/CountDown.hpp"
#include "game/campaign/P2GameSelected.hpp"
#include "game/combat/CameraPos.hpp"
#include "game/combat/HealthPlayerSlider.hpp"
#include "game/combat/SideHealth.hpp"
#include "game/combat/SmoothCamera.hpp"
#include "game/modes/Spawner.hpp"
#include "game/state/SharedFlags.hpp"
#include "game/state/StoreKeys.hpp"
#include "support/GameWorld.hpp"

namespace hf {
namespace {

// The parts the switch works on, built after it in the same scene, as a level builds them.
class LevelSetUp : public ::testing::TestWithParam<bool>, public test::GameWorld {
  protected:
    LevelSetUp() : GameWorld({.seed = 3, .input = false}) {}

    eng::GameObject *healthP1 = nullptr, *joyP1 = nullptr, *joyP2 = nullptr;
    eng::GameObject *spawnP1 = nullptr, *spawnP2 = nullptr;
    HealthPlayerSlider* slider = nullptr;
    SideHealth* p2Bar = nullptr;
    CountDown* countDown = nullptr;
    CounDown2PGame* countDown2P = nullptr;
    SmoothCamera* follow = nullptr;
    CameraPos* framing = nullptr;
    Spawner* spawner = nullptr;

    // The spawner refers to the fighters by template name, so the templates are registered before
    // a scene asks for them.
    void SetUp() override { content::registerFighterTemplates(world); }

    void load() {
        world.registerScene("LVL_1", [this](eng::World& w) {
            auto& select = w.create("P2GameSelected").addComponent<P2GameSelected>();
            healthP1 = &w.create("HealthP1");
            eng::GameObject& healthP2 = w.create("HealthP2");
            eng::GameObject& fill = w.create("Fill", &healthP2);
            // Both bar scripts sit on the same fill object under HealthP2. The switch therefore
            // has to enable one component and disable the other, as hiding the object would stop
            // both.
            slider = &fill.addComponent<HealthPlayerSlider>();
            p2Bar = &fill.addComponent<SideHealth>(2);
            joyP1 = &w.create("JoyP1");
            joyP2 = &w.create("JoyP2");
            eng::GameObject& timer = w.create("ImgTimer");
            countDown = &timer.addComponent<CountDown>();
            countDown2P = &timer.addComponent<CounDown2PGame>();
            eng::GameObject& camera = w.create("Main Camera");
            follow = &camera.addComponent<SmoothCamera>();
            framing = &camera.addComponent<CameraPos>();
            spawner = &camera.addComponent<Spawner>();
            // One template name for each skin index from 0 up to kSkinCount - 1, in order, so that
            // a position in the list equals the skin's number.
            for (int skin = 0; skin < keys::kSkinCount; ++skin)
                spawner->Skins.push_back(content::fighterTemplateName(skin));
            spawnP1 = &w.create("SpawnP1");
            spawnP2 = &w.create("SpawnP2");
            spawner->P1S = spawnP1;
            spawner->P2S = spawnP2;
            select.HealthP1 = healthP1;
            select.HealthP2 = &healthP2;
            select.JoyP1 = joyP1;
            select.JoyP2 = joyP2;
            select.CounDownGO = &timer;
            select.MainCamera = &camera;
            select.SpawnP1 = spawnP1;
            select.SpawnP2 = spawnP2;
        });
        ASSERT_TRUE(world.loadSceneNow("LVL_1"));
    }
};

TEST_P(LevelSetUp, SwitchesEveryPartForTheModeBeforeAnyOfThemStarts) {
    const bool two = GetParam();
    // Stored before load(), because the parts are switched during the load and nothing here asks
    // for a second look at the setting.
    store->setInt(keys::k2PMode, two ? 1 : 0);
    load();
    // With one player the bar under HealthP2 serves alone, through its HealthPlayerSlider, and
    // HealthP1 is hidden. With two, HealthP1 appears and the same bar goes over to SideHealth.
    EXPECT_EQ(healthP1->activeSelf(), two);
    EXPECT_EQ(slider->enabled(), !two);
    EXPECT_EQ(p2Bar->enabled(), two);
    EXPECT_TRUE(joyP1->activeSelf());
    EXPECT_EQ(joyP2->activeSelf(), two);
    EXPECT_EQ(countDown->enabled(), !two);
    EXPECT_EQ(countDown2P->enabled(), two);
    EXPECT_EQ(follow->enabled(), !two);
    EXPECT_EQ(framing->enabled(), two);
    EXPECT_EQ(spawner->enabled(), two);
    EXPECT_TRUE(spawnP1->activeSelf());
    EXPECT_EQ(spawnP2->activeSelf(), two);
    // A part switched off never ran its creation step.
    EXPECT_EQ(countDown->isCreated(), !two);
    EXPECT_EQ(countDown2P->isCreated(), two);
    EXPECT_EQ(world.find("P1") != nullptr, two) << "the two fighters come from the spawner";
    EXPECT_EQ(world.find("P2Head") != nullptr, two);
}

// Bool() runs the test with false and then true; the generator turns these into the readable
// suffixes OnePlayer and TwoPlayers.
INSTANTIATE_TEST_SUITE_P(Modes, LevelSetUp, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "TwoPlayers" : "OnePlayer"; });

}  // namespace
}  // namespace hf
