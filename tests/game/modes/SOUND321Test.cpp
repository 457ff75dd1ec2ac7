/*
 * Runs the count-in sound object in a real scene, frame by frame at 1/60 s, and checks when its
 * audio source speaks. A test loads the scene, raises the start flag of one mode in the shared
 * match state and steps frames; the script reacts to the flag and drives the source, whose voices
 * the device counts. The flags must be reset and the scene loaded before a flag goes up, because
 * the script and source pointers are filled by the scene builder during the load.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/countin/CountIn.hpp"
#include "engine/GameObject.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/AudioSource.hpp"
#include "game/campaign/UIPlayMode.hpp"
#include "game/modes/SOUND321.hpp"
#include "game/state/SharedFlags.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {
namespace {

constexpr float kFrame = 1.0f / 60;

// A scene with the count-in sound object, on a silent device that keeps real voice states.
struct CountInSound : ::testing::Test {
    // The device and the store are declared before the world so that they are destroyed after it;
    // the world keeps a plain pointer to the store.
    std::unique_ptr<eng::AudioDevice> device = eng::AudioDevice::open(true);
    std::unique_ptr<eng::ProgressStore> store = eng::ProgressStore::inMemory();
    eng::World world;
    SOUND321* script = nullptr;
    eng::AudioSource* source = nullptr;

    void SetUp() override {
        resetSharedFlags();
        device->attachTo(world);
        world.setStore(store.get());
        world.registerScene("Fight", [this](eng::World& w) {
            eng::GameObject& speaker = content::buildCountInSound(w);
            script = speaker.getComponent<SOUND321>();
            source = speaker.getComponent<eng::AudioSource>();
        });
    }
    void TearDown() override { resetSharedFlags(); }

    void load() { world.loadSceneNow("Fight"); }
    void frames(int n) {
        for (int k = 0; k < n; ++k) world.runFrame(kFrame);
    }
};

TEST_F(CountInSound, StartsWithAnyControllersCountInAndPlaysOnce) {
    bool* starts[] = {&match().zombie2P.isStart, &match().level.isStart,  &match().duel.isStart,
                      &match().zombie.isStart,   &match().online.isStart, &match().defence.isStart,
                      &match().bonus.isStart};
    for (bool* start : starts) {
        // A fresh scene per flag puts the script's own isStart back to false, so one pass cannot
        // lend its started sound to the next.
        resetSharedFlags();
        load();
        frames(30);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_FALSE(script->isStart);
        *start = true;
        frames(1);
        EXPECT_TRUE(source->isPlaying()) << "in the same frame as the count-in";
        EXPECT_TRUE(script->isStart);
    }
    // Over four seconds the clip ends, and it is not started again while the flag stays up.
    frames(250);
    // The last pass left the sound one frame old, so 251 frames make about 4.2 s.
    EXPECT_FALSE(source->isPlaying());
    frames(120);
    EXPECT_EQ(device->activeVoices(), 0);
}

TEST_F(CountInSound, StaysSilentWithSoundEffectsOff) {
    store->setInt(keys::kSFX, 1);
    load();
    match().level.isStart = true;
    // Checking in each of the 300 frames (5 s) catches even a voice that lives for a single frame.
    for (int k = 0; k < 300; ++k) {
        world.runFrame(kFrame);
        ASSERT_EQ(device->activeVoices(), 0);
    }
    // The script's flag records a sound that was started, not a count-in that was seen, so it
    // stays down here although the level's flag is up.
    EXPECT_FALSE(script->isStart);
}

TEST_F(CountInSound, FreezesWhileTimeStandsStillAndResumesAfter) {
    load();
    match().duel.isStart = true;
    frames(30);
    world.time().timeScale = 0;
    // The new time scale reaches the source when a frame runs, so the position is read after this
    // frame.
    frames(1);
    EXPECT_TRUE(source->isPaused());
    float at = source->time();
    frames(120);
    EXPECT_EQ(source->time(), at);
    world.time().timeScale = 1;
    frames(1);
    EXPECT_TRUE(source->isPlaying());
    frames(30);
    // Thirty frames are 0.5 s of sound; asking for 0.4 s leaves room for coarse steps of the play
    // position.
    EXPECT_GT(source->time(), at + 0.4f);
}

}  // namespace
}  // namespace hf
