/*
 * Runs a scene-change fader through its whole sequence one frame at a time: a request written to
 * the shared match state, a delay, a fade of the cover and its caption, a hold, then the load of
 * the named scene. The fixture builds a small menu and two target scenes, and the tests watch the
 * active scene, the cover and the flags from outside. The match state outlives a scene, so it is
 * reset around each test. A second fixture adds a scene whose white fade needs no request.
 */
#include "game/services/SplashStartSceneScreen.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/campaign/SplashToNextLVL.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/SharedFlags.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {
namespace {

using Fader = SplashStartSceneScreen;

// A menu scene with a fader (cover and caption as the menus build them) and two scenes to go to,
// which count how often they are built.
class FaderTest : public ::testing::Test {
  protected:
    // The world gets only a raw pointer to the store. Members are destroyed in reverse order, so
    // declaring the store first keeps it alive until the world is gone.
    std::unique_ptr<eng::ProgressStore> store = eng::ProgressStore::inMemory();
    eng::World world;
    std::map<std::string, int> built;
    float coverStart = 0;  // the cover's opacity as the scene sets it
    float timeToSplash = 0.5f;

    void SetUp() override {
        resetSharedFlags();
        eng::Log::setEchoToStderr(false);
        world.setStore(store.get());
        world.registerScene("Menu", [this](eng::World& w) { buildMenu(w); });
        // Registration order counts: Menu takes build index 0 and A takes 1, which the white fade
        // test below relies on. The lambda outlives the loop, so it copies the name pointer, which
        // points at a literal.
        for (const char* name : {"A", "B"})
            world.registerScene(name, [this, name](eng::World& w) {
                ++built[name];
                w.create(std::string("In") + name);
            });
    }
    void TearDown() override {
        resetSharedFlags();
        eng::Log::setEchoToStderr(true);
    }
    // Runs at each load of the menu and reads coverStart and timeToSplash then, so a test must set
    // them before openMenu. The cover is left active here; it is the fader that hides it by the
    // first frame.
    void buildMenu(eng::World& w) {
        ++built["Menu"];
        eng::GameObject& cover = w.create("Cover");
        cover.addComponent<eng::Image>(eng::Color{0.1f, 0.2f, 0.3f, coverStart});
        eng::GameObject& caption = w.create("Caption", &cover);
        caption.addComponent<eng::Text>("", 40, eng::Color{1, 1, 1, 0});
        auto& fader = w.create("Fader").addComponent<Fader>();
        fader.img = &cover;
        fader.txt = &caption;
        fader.timeToSplash = timeToSplash;
        fader.sceneWords = [](std::string_view scene, int language) {
            return std::string(language == 1 ? "scene " : "сцена ") + std::string(scene);
        };
    }
    // The extra frame lets the fader start. A request made before that frame is dropped, so tests
    // call request after openMenu.
    void openMenu() {
        ASSERT_TRUE(world.loadSceneNow("Menu"));
        frame();
    }
    void frame(float dt = 1.0f / 60) { world.runFrame(dt); }
    // Only writes the shared state; nothing moves until the next frame. A second call before that
    // frame replaces the scene name.
    void request(const std::string& scene) {
        match().transition.loadScene = scene;
        match().transition.startTimer = true;
    }
    Fader& fader() { return *world.findComponent<Fader>(); }
    // Needs a cover that is showing: find gives null while it is hidden, so tests call this only
    // once the delay is over.
    eng::Image& cover() { return *world.find("Cover")->getComponent<eng::Image>(); }
    // Frames until the active scene changes; -1 when it has not after `most`.
    int framesToLoad(float dt, int most = 2000) {
        // A copy of the name, to compare with after the change. Reloading the same scene would not
        // be seen, since only names are compared.
        const std::string from = world.activeScene();
        for (int n = 1; n <= most; ++n) {
            frame(dt);
            if (world.activeScene() != from) return n;
        }
        return -1;
    }
};

// The delay and the hold run on time, the fade on drawn frames: 50 of them at any frame rate.
TEST_F(FaderTest, FadesOverFiftyFramesAtAnyRateAndHoldsTwoSeconds) {
    // The second pass starts from scene A, so it also shows that a finished sequence leaves
    // nothing behind that would disturb the next one.
    for (float fps : {30.0f, 60.0f}) {
        SCOPED_TRACE(fps);
        openMenu();
        request("A");
        const float dt = 1 / fps;
        // With a delay of 0.5 s the cover is due after 15 frames at 30 fps and 30 at 60 fps. The
        // tolerance of 1.5 frames allows one frame either way.
        int delay = 0;
        while (!world.find("Cover") && delay < 1000) frame(dt), ++delay;
        EXPECT_NEAR(float(delay) / fps, timeToSplash, 1.5f / fps) << "the first frame past it";
        // The first step ends the frame in which the cover appears.
        int steps = 1;
        while (!match().transition.startTimer2 && steps < 1000) frame(dt), ++steps;
        EXPECT_EQ(steps, 50) << "the fade steps once a drawn frame";
        EXPECT_GT(cover().color.a, Fader::kOpaque);
        EXPECT_FLOAT_EQ(world.find("Caption")->getComponent<eng::Text>()->color.a, cover().color.a)
            << "the caption fades with the cover";
        // Counted from the frame in which startTimer2 went up, so neither the delay nor the fade
        // is part of it.
        int hold = framesToLoad(dt);
        EXPECT_NEAR(float(hold) / fps, Fader::kHoldSeconds, 1.5f / fps);
        EXPECT_EQ(world.activeScene(), "A");
    }
}

TEST_F(FaderTest, TwoRequestsInOneFrameLoadTheLastNamedOnce) {
    openMenu();
    request("A");
    request("B");
    ASSERT_GT(framesToLoad(1.0f / 60), 0);
    // One more frame after the load, so that a request still pending would build a scene again and
    // show in the counts.
    frame();
    EXPECT_EQ(world.activeScene(), "B");
    EXPECT_EQ(built["B"], 1);
    EXPECT_EQ(built["A"], 0);
}

TEST_F(FaderTest, WithNoDelayTheFadeStartsOnTheNextFrame) {
    timeToSplash = 0;
    openMenu();
    request("A");
    EXPECT_EQ(world.find("Cover"), nullptr);
    frame();
    ASSERT_NE(world.find("Cover"), nullptr);
    EXPECT_FLOAT_EQ(cover().color.a, Fader::kFadeStep) << "and its first step ends that frame";
}

// The scene should start the cover clear; one that starts it opaque still gets its scene, after the
// hold, instead of a covered screen for ever.
TEST_F(FaderTest, ACoverThatIsAlreadyOpaqueCountsAsAFinishedFade) {
    coverStart = 1;
    openMenu();
    request("A");
    // At 60 frames a second this is 30 frames of delay plus the hold. A fade would add 50 more,
    // far outside the tolerance of 3.
    int frames = framesToLoad(1.0f / 60);
    ASSERT_GT(frames, 0) << "the scene is loaded";
    EXPECT_NEAR(float(frames) / 60, timeToSplash + Fader::kHoldSeconds, 3.0f / 60)
        << "no fade, the delay and the hold";
    EXPECT_EQ(world.activeScene(), "A");
}

TEST_F(FaderTest, TimeScaleZeroHoldsTheSequenceWhereItIs) {
    openMenu();
    request("A");
    world.time().timeScale = 0;
    // 300 frames are 5 seconds of real time, ten times the delay, so a delay that ignored the time
    // scale would have ended.
    for (int k = 0; k < 300; ++k) frame();
    EXPECT_EQ(world.find("Cover"), nullptr) << "the delay does not run";
    world.time().timeScale = 1;
    while (!match().transition.startTimer2) frame();
    // Stopped just as the hold begins. The fade was passed at normal speed, so this test says
    // nothing about a fade at scale zero.
    world.time().timeScale = 0;
    for (int k = 0; k < 600; ++k) frame();
    EXPECT_EQ(world.activeScene(), "Menu") << "nor does the hold";
    world.time().timeScale = 1;
    EXPECT_GT(framesToLoad(1.0f / 60), 0);
    EXPECT_EQ(world.activeScene(), "A");
}

TEST_F(FaderTest, ARequestFromAnEarlierSceneIsDroppedWhenTheMenuStarts) {
    // Written while no menu exists, as if left over from another scene. It survives the load
    // because it lives in the match state, and the fader's first frame drops it.
    request("A");
    openMenu();
    EXPECT_FALSE(match().transition.startTimer);
    EXPECT_EQ(framesToLoad(1.0f / 60, 400), -1);
    EXPECT_EQ(world.find("Cover"), nullptr);
}

TEST_F(FaderTest, TheCaptionNamesTheSceneInWordsAndFollowsTheLanguage) {
    store->setInt(keys::kLanguage, 1);
    openMenu();
    request("B");
    frame();
    // 41 frames in all: past the 30 of the delay, so the caption can be found, and well before the
    // hold ends, so the menu is still there.
    for (int k = 0; k < 40; ++k) frame();
    auto* caption = world.find("Caption")->getComponent<eng::Text>();
    EXPECT_EQ(caption->text, "Loading… scene B");
    // Changed while the cover is up. The same caption object must show the new words within three
    // frames, so the text cannot be built just once at the request.
    store->setInt(keys::kLanguage, 0);
    for (int k = 0; k < 3; ++k) frame();
    EXPECT_EQ(caption->text, "Загрузка… сцена B");
}

TEST_F(FaderTest, AnUnknownSceneLiftsTheCoverWithALogLine) {
    openMenu();
    eng::Log::takeSinceMark();
    request("Nowhere");
    // 400 frames are over 6 seconds, enough for delay, fade and hold to finish. The failed load
    // leaves Menu active, hence -1.
    EXPECT_EQ(framesToLoad(1.0f / 60, 400), -1);
    EXPECT_EQ(world.find("Cover"), nullptr) << "the player is not left before a cover";
    bool logged = false;
    for (const auto& line : eng::Log::takeSinceMark())
        logged = logged || line.find("no scene 'Nowhere'") != std::string::npos;
    EXPECT_TRUE(logged);
}

// --- The campaign's own white fade, which moves on to build index 1 by itself.

class WhiteFade : public FaderTest {
  protected:
    void SetUp() override {
        // The base must run first: End then comes after Menu, A and B, and A keeps build index 1.
        FaderTest::SetUp();
        world.registerScene("End", [this](eng::World& w) {
            eng::GameObject& cover = w.create("White");
            cover.addComponent<eng::Image>(eng::Color{1, 1, 1, coverStart});
            cover.setActive(false);
            auto& splash = w.create("Splash").addComponent<SplashToNextLVL>();
            splash.img = &cover;
            splash.timeToSplash = 1;
        });
    }
};

TEST_F(WhiteFade, WhitensOverFiftyFramesThenLoadsBuildIndexOne) {
    for (float start : {0.0f, 1.0f}) {
        SCOPED_TRACE(start);
        coverStart = start;
        ASSERT_TRUE(world.loadSceneNow("End"));
        // No request is made; loading the scene is enough. The count is 60 frames of delay, 50 of
        // fade and 120 of hold, 230 in all, or 180 when the cover starts opaque.
        int frames = framesToLoad(1.0f / 60);
        // Build index 1 is the second scene registered.
        EXPECT_EQ(world.activeScene(), "A");
        const int fade = start < 1 ? 50 : 0;  // an opaque cover has nothing to fade
        EXPECT_NEAR(frames, 60 + fade + 120, 3);
    }
}

}  // namespace
}  // namespace hf
