/*
 * Follows the count-in from its timing to its pixels. The first tests call plain functions: the
 * pose for a moment, the word for a language, the samples of the sound clip. The fixture then
 * builds a whole scene with four joysticks on a headless renderer, steps it at sixty frames a
 * second and reads the picture back. Match state and log settings outlive a single test, so the
 * tests that touch them put them back.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/countin/CountIn.hpp"
#include "content/countin/CountInLabel.hpp"
#include "content/countin/CountInSound.hpp"
#include "content/countin/CountInWord.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/UIRect.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/campaign/CountDown.hpp"
#include "game/campaign/UIPlayMode.hpp"
#include "game/state/SharedFlags.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

TEST(CountInPose, CountsThreeTwoOneThenTheFightWordOverTheFourSeconds) {
    struct Case {
        float i;
        CountInStep step;
    };
    // Each step excludes the start of its second and includes the end: 1.0 is still Three and
    // 1.001 is already Two. Hence 0 shows nothing, while 4.0 still shows the fight word.
    const Case cases[] = {{0, CountInStep::None},     {0.001f, CountInStep::Three},
                          {1.0f, CountInStep::Three}, {1.001f, CountInStep::Two},
                          {2.5f, CountInStep::One},   {3.001f, CountInStep::Fight},
                          {4.0f, CountInStep::Fight}, {4.01f, CountInStep::None}};
    for (const Case& c : cases) EXPECT_EQ(countInPose(c.i).step, c.step) << "i = " << c.i;
}

TEST(CountInPose, EachWordLandsLargeSettlesAndClearsTheStageBeforeTheNext) {
    // Each second is sampled at three moments; for 2 they are 2.03, 2.5 and 2.995. The last must
    // be almost transparent, since the next word lands right after it.
    for (float second : {0.0f, 1.0f, 2.0f, 3.0f}) {
        SCOPED_TRACE(second);
        CountInPose landing = countInPose(second + 0.03f);
        CountInPose resting = countInPose(second + 0.5f);
        CountInPose leaving = countInPose(second + 0.995f);
        EXPECT_GT(landing.scale, 1.5f);
        EXPECT_GE(landing.ring, 0) << "a ring bursts out as it lands";
        EXPECT_NEAR(resting.scale, 1.0f, 0.1f);
        EXPECT_EQ(resting.alpha, 1);
        EXPECT_LT(leaving.alpha, 0.05f);
    }
}

TEST(CountInWord, SpeaksTheStoredLanguageAndFallsBackToRussian) {
    EXPECT_EQ(countInWord(0), "БОЙ!");
    EXPECT_EQ(countInWord(1), "FIGHT!");
    EXPECT_EQ(countInWord(2), "KAMPF!");
    EXPECT_EQ(countInWord(3), "COMBAT !");
    EXPECT_EQ(countInWord(4), "¡LUCHA!");
    // The word is asked every frame: an unknown index is reported once, until another comes.
    hf::resetMatchState();
    // The warnings below are expected, so they are kept off stderr. The switch holds for the whole
    // process and is turned back on after the loop, which uses EXPECT and not ASSERT so that a
    // failure still gets there.
    eng::Log::setEchoToStderr(false);
    // -1 and 5 lie just outside the known indices 0 to 4. Comparing the whole list of new lines
    // proves that two calls with the same index log exactly once.
    for (int unknown : {-1, 5, 99}) {
        const size_t before = eng::Log::count();
        EXPECT_EQ(countInWord(unknown), "БОЙ!");
        EXPECT_EQ(countInWord(unknown), "БОЙ!");
        EXPECT_EQ(eng::Log::since(before),
                  std::vector<std::string>{"Language index " + std::to_string(unknown) +
                                           " is unknown; the count-in speaks Russian"});
    }
    eng::Log::setEchoToStderr(true);
    hf::resetMatchState();

    auto store = eng::ProgressStore::inMemory();
    EXPECT_EQ(countInWord(store.get()), "БОЙ!") << "a fresh install";
    store->setInt(hf::keys::kLanguage, 2);
    EXPECT_EQ(countInWord(store.get()), "KAMPF!");
}

// Loudness of the clip over [from, to) seconds.
float rmsBetween(const eng::AudioClip& clip, float from, float to) {
    // Seconds become sample indices, one sample per step of the rate: at 1000 a second, 0.5 to
    // 0.75 covers samples 500 to 749.
    auto first = size_t(from * float(clip.sampleRate)), last = size_t(to * float(clip.sampleRate));
    // A square can reach 2^30, so two loud samples would already overflow a 32-bit sum.
    double sum = 0;
    for (size_t k = first; k < last && k < clip.samples.size(); ++k)
        sum += double(clip.samples[k]) * clip.samples[k];
    // The divisor is the full length asked for, so a stretch past the clip's end counts as
    // silence, and the 1 keeps an empty range from dividing by zero. 32768 scales 16-bit
    // amplitudes to 0 to 1: a constant 16384 gives 0.5.
    return float(std::sqrt(sum / double(std::max<size_t>(1, last - first)))) / 32768.0f;
}

TEST(CountInClip, BeepsOnEachNumberAndRingsLongerOnTheFightWord) {
    auto clip = countInClip();
    EXPECT_NEAR(clip->duration(), 4.0f, 0.001f);
    for (float beep : {0.0f, 1.0f, 2.0f}) {
        SCOPED_TRACE(beep);
        EXPECT_GT(rmsBetween(*clip, beep, beep + 0.1f), 0.1f);
        // For the last beep this window is 2.3 to 2.55, which ends before the stretch where the
        // whoosh is measured.
        EXPECT_LT(rmsBetween(*clip, beep + 0.3f, beep + 0.55f), 0.001f) << "quiet between beeps";
    }
    EXPECT_GT(rmsBetween(*clip, 2.75f, 2.98f), 0.02f) << "the whoosh swells into the fight";
    EXPECT_GT(rmsBetween(*clip, 3.0f, 3.1f), rmsBetween(*clip, 0, 0.1f));
    EXPECT_GT(rmsBetween(*clip, 3.4f, 3.6f), 0.05f) << "still ringing where a beep has long ended";
}

// A plain arena with joysticks and the built count-in, drawn headless.
struct CountInScreen : ::testing::Test {
    // Members are destroyed in reverse order, so the world goes first, while the store and
    // renderer it was given still exist.
    std::unique_ptr<eng::ProgressStore> store = eng::ProgressStore::inMemory();
    std::unique_ptr<eng::Renderer> renderer = eng::Renderer::headless(640, 360);
    eng::World world;
    eng::GameObject* timer = nullptr;
    std::vector<eng::Joystick*> sticks;

    void SetUp() override {
        hf::resetSharedFlags();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a
        // renderer.
        ASSERT_TRUE(renderer);
        world.setStore(store.get());
        eng::installUISystem(world, *renderer);
        renderer->attach(world);
        // The scene function only runs at loadSceneNow below, so store, UI system and renderer are
        // in place by then. It fills timer and sticks, which the tests read.
        world.registerScene("Fight", [this](eng::World& w) {
            w.create("Main Camera").addComponent<eng::Camera>().background =
                eng::Color::rgb(0x4080C0);
            eng::GameObject& canvas = eng::createCanvas(w);
            std::vector<eng::ObjectRef> joy;
            for (int k = 0; k < 4; ++k) {
                eng::GameObject& part = eng::createElement(
                    w, "Joy", canvas,
                    eng::RectDef::at(eng::anchor::bottomLeft, {20, -20}, {200, 200}));
                sticks.push_back(&part.addComponent<eng::Joystick>());
                joy.push_back(&part);
            }
            timer = &buildCountIn(w, canvas, hf::CountdownKind::Campaign, joy);
        });
        world.loadSceneNow("Fight");
    }
    void TearDown() override { hf::resetSharedFlags(); }

    // Pixels across the middle of the screen that are not the sky.
    int inkedPixels() {
        // Samples every fourth pixel each way, 50 rows of 80, so the result is at most 4000 and
        // the 200 asked for below is a twentieth of the area.
        int count = 0;
        for (int y = 60; y < 260; y += 4)
            for (int x = 160; x < 480; x += 4) {
                Uint32 v = 0;
                SDL_Rect r{x, y, 1, 1};
                SDL_RenderReadPixels(renderer->sdl(), &r, SDL_PIXELFORMAT_ARGB8888, &v, 4);
                // The mask drops alpha. The colour must equal the camera background set in SetUp,
                // or the empty sky would count as ink.
                if ((v & 0xFFFFFF) != 0x4080C0) ++count;
            }
        return count;
    }
    void secondsOf(float seconds) {
        // Rounding keeps a product just below a whole number from losing a frame; 3.6 seconds are
        // 216 frames.
        for (int k = 0; k < int(std::lround(seconds * 60)); ++k) world.runFrame(1.0f / 60);
    }
};

TEST_F(CountInScreen, DrawsOnlyWhileCountingAndKeepsTheSticksHiddenUntilTheEnd) {
    ASSERT_NE(timer->getComponent<hf::CountDown>(), nullptr);
    secondsOf(1);
    EXPECT_EQ(inkedPixels(), 0) << "nothing shows behind the start panel";
    for (auto* s : sticks) EXPECT_FALSE(s->shown());

    hf::match().level.isStart = true;
    secondsOf(0.5f);
    EXPECT_GT(inkedPixels(), 200) << "a big number in the middle of the screen";
    // Stops game time while frames go on being drawn, so a change in the picture would mean the
    // count-in ignores the time scale.
    world.time().timeScale = 0;
    // The software renderer draws what holds still from copies at their shown size (after a
    // frame, or half a second for a piece of a backdrop), sampled a little differently; from
    // then on nothing may change.
    secondsOf(0.6f);
    int three = inkedPixels();
    secondsOf(1);
    EXPECT_EQ(inkedPixels(), three) << "the count-in freezes with the game";
    world.time().timeScale = 1;
    // Only unfrozen time counts: 0.5 + 3.6 = 4.1 seconds since the start, just past the four the
    // count-in lasts.
    secondsOf(3.6f);
    for (auto* s : sticks) EXPECT_TRUE(s->shown());
    EXPECT_TRUE(hf::match().fightOf(hf::CountdownKind::Campaign));
    EXPECT_EQ(inkedPixels(), 0) << "gone once the fight is on";
}

}  // namespace
}  // namespace content
