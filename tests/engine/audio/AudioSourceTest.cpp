/*
 * Tests AudioSource as a component in a running World and compares what the source reports with
 * what the device holds. The fixture attaches a silent device, loads a scene with one source and
 * steps frames of 1/60 s, so its 0.5 s clip lasts 30 frames. Running frames is what moves the
 * voices on and carries changed settings to them. The last test runs a source in a world that has
 * no device.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"

namespace eng {
namespace {

constexpr float kFrame = 1.0f / 60;

std::shared_ptr<const AudioClip> clipOf(float seconds) {
    Synth synth;
    return std::make_shared<AudioClip>(
        synth.clip("thump", synth.tone({Wave::Triangle, 120, 60, seconds, 0.8f, {}})));
}

// The device is declared first so that it outlives the world, as in the program.
struct AudioScene : ::testing::Test {
    std::unique_ptr<AudioDevice> device = AudioDevice::open(true);
    World world;
    AudioSource* source = nullptr;

    void SetUp() override {
        device->attachTo(world);
        world.registerScene("S", [this](World& w) {
            // Set when the scene is built, so it is valid only after loadSceneNow() and until the
            // object is destroyed or another scene replaces this one.
            source = &w.create("speaker").addComponent<AudioSource>(clipOf(0.5f));
        });
        world.loadSceneNow("S");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.runFrame(kFrame);
    }
};

TEST_F(AudioScene, PlaysForTheClipsLengthEvenWhileGameTimeIsFrozen) {
    world.time().timeScale = 0;  // the pause menu: sound carries on by unscaled time
    source->play();
    EXPECT_TRUE(source->isPlaying());
    // 29 frames fall just short of 0.5 s and the next one reaches it, which pins the end to a
    // single frame.
    frames(29);
    EXPECT_TRUE(source->isPlaying());
    frames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(source->isPaused());
}

TEST_F(AudioScene, PauseResumeStopAndRestart) {
    source->play();
    frames(12);
    source->pause();
    frames(30);
    EXPECT_TRUE(source->isPaused());
    // 12 frames make 0.2 s; the 30 paused ones add nothing. Six more after resume() bring it to
    // 0.3 s.
    EXPECT_NEAR(source->time(), 0.2f, 1e-4);
    source->resume();
    frames(6);
    EXPECT_NEAR(source->time(), 0.3f, 1e-4);
    // Called while the voice still plays: the old voice must give way instead of sounding along
    // with the new one.
    source->play();
    EXPECT_EQ(source->time(), 0) << "play restarts from the beginning";
    EXPECT_EQ(device->activeVoices(), 1) << "one source, one voice";
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    EXPECT_EQ(device->activeVoices(), 0);
}

TEST_F(AudioScene, SettingsChangedWhilePlayingReachTheVoice) {
    source->loop = true;
    source->play();
    source->pitch = 2;
    source->volume = 0.25f;
    // Fields written after play() reach the voice when a frame runs, so one has to pass before the
    // snapshot.
    frames(1);
    auto rows = device->snapshot();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].pitch, 2);
    EXPECT_EQ(rows[0].volume, 0.25f);
    frames(60);  // 2 s of clip at pitch 2: wrapped four times
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioScene, DisablingOrDestroyingTheSourceSilencesIt) {
    source->loop = true;
    source->play();
    source->setEnabled(false);
    EXPECT_EQ(device->activeVoices(), 0);
    source->play();
    EXPECT_FALSE(source->isPlaying()) << "a disabled source stays quiet";

    source->setEnabled(true);
    source->play();
    EXPECT_EQ(device->activeVoices(), 1);
    // The source must not be used from here on, since it goes with its object.
    world.destroy(&source->gameObject());
    frames(1);
    EXPECT_EQ(device->activeVoices(), 0);
}

TEST_F(AudioScene, PlayOnStartBeginsBeforeTheFirstFrame) {
    // A sounding voice is needed here, or the zero count after the scene change would prove
    // nothing.
    source->play();
    world.registerScene("Music", [](World& w) {
        auto& bed = w.create("music").addComponent<AudioSource>(clipOf(1.0f));
        bed.loop = true;
        bed.playOnStart = true;
    });
    world.loadSceneNow("Music");
    EXPECT_EQ(device->activeVoices(), 0) << "the old scene's source went with its scene";
    // Loading alone started no voice; playOnStart takes effect in this first frame.
    frames(1);
    auto rows = device->snapshot();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].owner, "music");
    EXPECT_EQ(rows[0].clip, "thump");
    EXPECT_TRUE(rows[0].loop);
    EXPECT_TRUE(rows[0].playing);
}

TEST_F(AudioScene, AOneShotOutlivesItsSourceAndIsNeverStoppedByIt) {
    source->group = 1;
    source->playOneShot();
    EXPECT_FALSE(source->isPlaying()) << "the source's own voice is untouched";
    // Deactivating the object would silence the source's own voice, but the one-shot has to play
    // on.
    source->gameObject().setActive(false);
    frames(3);
    ASSERT_EQ(device->snapshot().size(), 1u);
    EXPECT_EQ(device->snapshot()[0].group, 1);
    frames(30);
    EXPECT_EQ(device->activeVoices(), 0) << "it ends with its clip";
    source->playOneShot();  // inactive now: refused like play()
    EXPECT_EQ(device->activeVoices(), 0);
}

TEST(AudioSourceWithoutDevice, KeepsItsOwnStateWithoutTimePassing) {
    World world;
    auto& source = world.create("speaker").addComponent<AudioSource>(clipOf(0.1f));
    source.play();
    // One second is ten times the clip's length. With no device nothing measures the time, so the
    // state changes only through the calls below.
    for (int i = 0; i < 60; ++i) world.runFrame(kFrame);
    EXPECT_TRUE(source.isPlaying());
    source.pause();
    EXPECT_TRUE(source.isPaused());
    EXPECT_FALSE(source.isPlaying());
    source.resume();
    EXPECT_TRUE(source.isPlaying());
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(source.isPaused());
}

}  // namespace
}  // namespace eng
