#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/Log.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/Synth.hpp"

namespace eng {
namespace {

constexpr float kFrame = 1.0f / 60;

// The end frequency of 0 means no slide, so the tone stays at 440 Hz. The tests depend mainly on
// the clip's length.
std::shared_ptr<const AudioClip> toneClip(const char* name, float seconds) {
    Synth synth(44100);
    return std::make_shared<AudioClip>(
        synth.clip(name, synth.tone({Wave::Sine, 440, 0, seconds, 0.5f, {}})));
}

// Returns the number of updates until the voice stops, 0 if it is not playing at the start. The
// limit turns a voice that never ends into a wrong count instead of a hang. A paused voice also
// ends the loop, because isPlaying() is false for it.
int framesUntilStopped(AudioDevice& device, VoiceId voice, int limit = 1000) {
    int frames = 0;
    while (device.isPlaying(voice) && frames < limit) {
        device.update(kFrame);
        ++frames;
    }
    return frames;
}

// Playing time is the clip's length over the pitch: 0.5 s at pitch 2 lasts 0.25 s, which is 15
// frames, and at pitch 0.5 it lasts 1 s, which is 60. The counts are exact, so rounding in the
// added steps must not move the end by a frame.
TEST(AudioSilentDevice, NonLoopingVoiceEndsAtTheClipsEndScaledByPitch) {
    struct Case {
        float pitch;
        int frames;  // 60 fps frames until it stops
    };
    for (Case c : {Case{1, 30}, Case{2, 15}, Case{0.5f, 60}}) {
        SCOPED_TRACE(c.pitch);
        auto device = AudioDevice::open(true);
        ASSERT_TRUE(device->isSilent());
        VoiceId voice = device->play(toneClip("half", 0.5f), {c.pitch, 1, false});
        ASSERT_NE(voice, kNoVoice);
        EXPECT_TRUE(device->isPlaying(voice));
        EXPECT_EQ(framesUntilStopped(*device, voice), c.frames);
        EXPECT_FALSE(device->isPaused(voice));
        EXPECT_EQ(device->activeVoices(), 0) << "an ended voice frees its slot";
    }
}

TEST(AudioSilentDevice, LoopingVoiceWrapsAndKeepsPlaying) {
    auto device = AudioDevice::open(true);
    VoiceId voice = device->play(toneClip("bed", 0.5f), {1, 0.7f, true});
    for (int i = 0; i < 45; ++i) device->update(kFrame);  // 0.75 s
    EXPECT_TRUE(device->isPlaying(voice));
    // 0.75 s played less one wrap of 0.5 s leaves 0.25 s; the tolerance takes up the rounding of
    // 45 float steps.
    EXPECT_NEAR(device->position(voice), 0.25f, 1e-4);
    auto rows = device->snapshot();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].clip, "bed");
    EXPECT_TRUE(rows[0].playing);
    EXPECT_TRUE(rows[0].loop);
    EXPECT_FLOAT_EQ(rows[0].volume, 0.7f);
    EXPECT_NEAR(rows[0].position, 0.25f, 1e-4);
}

TEST(AudioSilentDevice, PauseKeepsThePositionAndStopForgetsTheVoice) {
    auto device = AudioDevice::open(true);
    VoiceId voice = device->play(toneClip("hit", 0.5f));
    for (int i = 0; i < 12; ++i) device->update(kFrame);  // 0.2 s
    device->pause(voice);
    // Two seconds of updates would finish the 0.5 s clip several times over if the pause let time
    // through.
    for (int i = 0; i < 120; ++i) device->update(kFrame);
    EXPECT_TRUE(device->isPaused(voice));
    EXPECT_FALSE(device->isPlaying(voice));
    EXPECT_NEAR(device->position(voice), 0.2f, 1e-4);
    ASSERT_EQ(device->snapshot().size(), 1u);
    EXPECT_TRUE(device->snapshot()[0].paused);

    device->resume(voice);
    EXPECT_TRUE(device->isPlaying(voice));
    // 30 frames of clip less the 12 already played leave 18, so resume() must carry on from the
    // kept position.
    EXPECT_EQ(framesUntilStopped(*device, voice), 18) << "the remaining 0.3 s";

    VoiceId again = device->play(toneClip("hit", 0.5f));
    // Moves the position off zero, so that the zero read after stop() proves the voice was
    // forgotten.
    device->update(kFrame);
    device->stop(again);
    EXPECT_FALSE(device->isPlaying(again));
    EXPECT_FALSE(device->isPaused(again));
    EXPECT_EQ(device->position(again), 0);
    EXPECT_TRUE(device->snapshot().empty());
}

TEST(AudioSilentDevice, StaleIdsNeverReachANewerSoundInTheSameSlot) {
    auto device = AudioDevice::open(true);
    VoiceId old = device->play(toneClip("a", 0.1f));
    device->stop(old);
    VoiceId fresh = device->play(toneClip("b", 0.1f));
    ASSERT_NE(fresh, old);
    // Either call would make isPlaying(fresh) false if the old id still reached the slot.
    device->stop(old);
    device->pause(old);
    EXPECT_TRUE(device->isPlaying(fresh));
}

TEST(AudioSilentDevice, ExhaustedVoicesDropSoundsWithOneLogLine) {
    // The log is shared by the whole process; this discards earlier lines so that the later call
    // returns just those written here.
    Log::takeSinceMark();
    auto device = AudioDevice::open(true);
    auto clip = toneClip("coin", 0.5f);
    std::vector<VoiceId> voices;
    // Takes every slot. No update() runs in this test, so none of these voices can end and free
    // one.
    for (int i = 0; i < device->voiceLimit(); ++i) voices.push_back(device->play(clip));
    for (VoiceId v : voices) ASSERT_NE(v, kNoVoice);
    EXPECT_EQ(device->play(clip), kNoVoice);
    // The second refusal is there for the log check: two dropped sounds must still give one line.
    EXPECT_EQ(device->play(clip), kNoVoice);
    int lines = 0;
    for (auto& line : Log::takeSinceMark())
        lines += line.find("voices are busy") != std::string::npos;
    EXPECT_EQ(lines, 1);

    // Freeing a single slot is enough for the next sound. Index 3 needs a voiceLimit() of at least
    // 4.
    device->stop(voices[3]);
    EXPECT_NE(device->play(clip), kNoVoice);
}

TEST(AudioSilentDevice, RefusesMissingClipsAndBadNumbersSafely) {
    auto device = AudioDevice::open(true);
    EXPECT_EQ(device->play(nullptr), kNoVoice);
    EXPECT_EQ(device->play(std::make_shared<AudioClip>("empty", 44100, std::vector<int16_t>{})),
              kNoVoice);
    EXPECT_TRUE(Log::contains("clip 'empty' has no playable samples"));

    // The voice still starts: a NaN pitch becomes 1 and a negative volume becomes 0.
    VoiceId voice = device->play(toneClip("x", 0.5f), {std::nanf(""), -3, false});
    ASSERT_EQ(device->snapshot().size(), 1u);
    EXPECT_EQ(device->snapshot()[0].pitch, 1);
    EXPECT_EQ(device->snapshot()[0].volume, 0);
    // Steps that are NaN or negative must leave the position alone. A NaN added to it would stay
    // in every later sum.
    device->update(std::nanf(""));
    device->update(-1);
    EXPECT_EQ(device->position(voice), 0);
    device->setMasterVolume(2);
    EXPECT_EQ(device->masterVolume(), 1);
}

// The real OpenAL mixer, rendering into memory instead of speakers.
class AudioLoopback : public ::testing::Test {
  protected:
    static constexpr int kRate = 44100;

    // A fatal failure here keeps GoogleTest from running the test body, so the tests can use the
    // device without checking it again.
    void SetUp() override {
        device = AudioDevice::openLoopback(kRate);
        ASSERT_NE(device, nullptr) << "OpenAL Soft provides loopback rendering";
        ASSERT_FALSE(device->isSilent());
    }
    // RMS of the next `seconds` of mixed output.
    float listen(float seconds) {
        // The output is interleaved stereo, two values per frame: 0.05 s is 2205 frames and 4410
        // values. render() takes frames, hence the halving below.
        std::vector<int16_t> out(size_t(seconds * kRate) * 2);
        // EXPECT rather than ASSERT, because the fatal macros work only in functions that return
        // void.
        EXPECT_TRUE(device->render(out.data(), int(out.size() / 2)));
        double sum = 0;
        for (int16_t s : out) sum += double(s) * s;
        // Full scale becomes 1. The limit of 1e-4 that the tests take as silence is about three
        // steps of a 16-bit sample.
        return float(std::sqrt(sum / double(out.size())) / 32768.0);
    }

    // The mixer ramps gain changes over its next few updates (one per render call) to avoid clicks.
    void settle() {
        for (int i = 0; i < 5; ++i) listen(0.01f);
    }

    std::unique_ptr<AudioDevice> device;
};

TEST_F(AudioLoopback, PlaysPausesResumesAndStopsThroughOpenAl) {
    EXPECT_LT(listen(0.05f), 1e-4f) << "nothing playing yet";
    // Two seconds is longer than all the rendering in this test, so each silence below comes from
    // the call before it and not from the clip's end.
    VoiceId voice = device->play(toneClip("tone", 2.0f));
    EXPECT_GT(listen(0.05f), 0.05f);

    device->pause(voice);
    settle();
    EXPECT_LT(listen(0.05f), 1e-4f);
    device->resume(voice);
    EXPECT_GT(listen(0.05f), 0.05f);

    device->setMasterVolume(0);
    settle();
    EXPECT_LT(listen(0.05f), 1e-4f);
    device->setMasterVolume(1);
    EXPECT_GT(listen(0.05f), 0.05f);

    device->stop(voice);
    settle();
    EXPECT_LT(listen(0.05f), 1e-4f);
}

TEST_F(AudioLoopback, AVoiceTheMixerFinishedEndsInTheBookToo) {
    VoiceId voice = device->play(toneClip("blip", 0.1f));
    listen(0.2f);  // the mixer plays it to the end
    // One frame is far too short to end a 0.1 s voice by counting time, so the device must learn
    // of the end from the mixer.
    device->update(kFrame);
    EXPECT_FALSE(device->isPlaying(voice));
    EXPECT_EQ(device->activeVoices(), 0);
}

// A sine whose whole number of periods fills the clip, so that it loops without a seam of its own.
std::shared_ptr<const AudioClip> seamlessTone(const char* name, float seconds) {
    Synth synth(44100);
    Samples s(synth.frames(seconds));
    // Rounds to whole periods: 9 s holds 1980 of them and stays at 220 Hz, while 0.31 s would
    // round 68.2 down to 68 and give about 219.4 Hz.
    double hz = std::round(220.0 * seconds) / seconds;
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = 0.5f * float(std::sin(2 * std::numbers::pi * hz * double(i) / 44100));
    return std::make_shared<AudioClip>(synth.clip(name, s));
}

TEST_F(AudioLoopback, LongClipsStreamOnPastTheQueueAndLoopWithoutASeam) {
    auto clip = seamlessTone("track", 9.0f);
    VoiceId voice = device->play(clip, {1, 1, true});
    // 10 s in steps of one frame, the way the game's loop pumps the stream: the first queue
    // holds well under a second, so the sound only lasts by being refilled, and it passes the
    // clip's end at 9 s.
    std::vector<int16_t> out(size_t(kRate / 60) * 2);
    // previous and first live outside the loop, so a jump between two render calls is caught as
    // well.
    int quietSteps = 0, largestJump = 0, previous = 0;
    bool first = true;
    for (int step = 0; step < 600; ++step) {
        ASSERT_TRUE(device->render(out.data(), int(out.size() / 2)));
        // Called after every render so that the queue is topped up with what the mixer has just
        // used.
        device->update(kFrame);
        double sum = 0;
        // Steps over one channel only; comparing neighbours in the buffer would set left against
        // right.
        for (size_t i = 0; i < out.size(); i += 2) {
            sum += double(out[i]) * out[i];
            if (!first) largestJump = std::max(largestJump, std::abs(out[i] - previous));
            previous = out[i];
            first = false;
        }
        // The clip's own RMS is about 11600 before any mixer gain, so only a step that is almost
        // wholly silent falls below 1000. Shorter gaps show up in largestJump.
        quietSteps += std::sqrt(sum / double(out.size() / 2)) < 1000;
    }
    EXPECT_TRUE(device->isPlaying(voice));
    // 10 s played less one wrap of 9 s leaves 1 s; the tolerance is a little over one frame.
    EXPECT_NEAR(device->position(voice), 1.0f, 0.02f);
    EXPECT_EQ(quietSteps, 0) << "the stream never ran dry";
    // A 220 Hz sine at half scale moves at most ~510 per sample at 44.1 kHz; a seam or a gap
    // would jump by thousands.
    EXPECT_LT(largestJump, 1200);
}

TEST_F(AudioLoopback, AStreamThatRanDryCarriesOnAndAGroupVolumeScalesItAtOnce) {
    // The fourth value puts the voice in group 2, which the volume calls below address.
    VoiceId voice = device->play(seamlessTone("track", 9.0f), {1, 1, false, 2});
    listen(1.5f);  // far past the queue, without a refill
    // Only 1.5 s of 9 s have passed, so an empty queue must not be taken for the clip's end.
    device->update(kFrame);
    EXPECT_TRUE(device->isPlaying(voice));
    EXPECT_GT(listen(0.05f), 0.05f) << "refilled and restarted";

    device->setGroupVolume(2, 0);
    device->update(kFrame);
    settle();
    EXPECT_LT(listen(0.05f), 1e-4f);
    // The gain is the voice's volume times the group's, 1 × 0. The voice's own volume is kept, so
    // raising the group restores the level.
    EXPECT_FLOAT_EQ(device->snapshot()[0].gain, 0.0f);
    EXPECT_FLOAT_EQ(device->snapshot()[0].volume, 1.0f);
    device->setGroupVolume(2, 1);
    device->update(kFrame);
    EXPECT_GT(listen(0.05f), 0.05f);
}

TEST_F(AudioLoopback, AStreamedClipThatDoesNotLoopEndsAtItsEnd) {
    VoiceId voice = device->play(seamlessTone("track", 8.5f));
    // 8.5 s is 510 frames; the cap of 540 leaves half a second to spare and ends the loop if the
    // voice does not.
    for (int step = 0; step < 540 && device->isPlaying(voice); ++step) {
        listen(kFrame);
        device->update(kFrame);
    }
    EXPECT_FALSE(device->isPlaying(voice));
    EXPECT_EQ(device->activeVoices(), 0);
    settle();
    EXPECT_LT(listen(0.05f), 1e-4f);
}

// A clip that holds one level throughout: cut anywhere, it drops by its full height at once.
std::shared_ptr<const AudioClip> levelClip(const char* name, float seconds, float level) {
    Synth synth(44100);
    return std::make_shared<AudioClip>(synth.clip(name, Samples(synth.frames(seconds), level)));
}

// Starts, stops and a switch from one track to another, rendered a frame at a time as the game
// pumps the device. Cut, a clip at half scale would step by nearly 10000 (what reaches each
// channel of a centred sound); ramped over the 10 ms of a streamed start or one mixer update of a
// stop, no step comes near 200. (A clip held in one buffer starts as it is: the game's short
// sounds all begin from silence.)
TEST_F(AudioLoopback, StartsStopsAndSwitchesRampInsteadOfCutting) {
    struct Case {
        const char* what;
        float seconds;  // 9 s is streamed, 2 s held in one buffer
        bool switchTo;  // start another clip in the frame of the stop
    };
    for (Case c : {Case{"a stream", 9, false}, Case{"a buffer", 2, false},
                   Case{"a switch between streams", 9, true}}) {
        SCOPED_TRACE(c.what);
        VoiceId voice = device->play(levelClip("old", c.seconds, 0.5f), {1, 1, true});
        std::vector<int16_t> out(size_t(kRate / 60) * 2);
        int largestStep = 0, previous = 0, loudest = 0;
        auto frame = [&] {
            ASSERT_TRUE(device->render(out.data(), int(out.size() / 2)));
            device->update(kFrame);
            for (size_t i = 0; i < out.size(); i += 2) {
                largestStep = std::max(largestStep, std::abs(out[i] - previous));
                loudest = std::max(loudest, std::abs(int(out[i])));
                previous = out[i];
            }
        };
        for (int k = 0; k < 10; ++k) frame();
        EXPECT_GT(loudest, 8000) << "it did play";
        if (c.seconds > 8) {
            EXPECT_LT(largestStep, 200) << "the start";
        }
        largestStep = 0;
        device->stop(voice);
        VoiceId next =
            c.switchTo ? device->play(levelClip("new", 9, -0.5f), {1, 1, true}) : kNoVoice;
        for (int k = 0; k < 10; ++k) frame();
        EXPECT_LT(largestStep, 200) << "the stop";
        device->stop(next);
        for (int k = 0; k < 10; ++k) frame();
        EXPECT_LE(std::abs(previous), 2) << "silent (but for the mixer's dither) once faded";
        EXPECT_EQ(device->activeVoices(), 0);
    }
}

TEST(AudioGroups, EveryGroupScalesItsOwnVoicesOnly) {
    auto device = AudioDevice::open(true);
    VoiceId music = device->play(toneClip("m", 1), {1, 0.8f, true, 1});
    VoiceId click = device->play(toneClip("c", 1), {1, 1, false, 0});
    device->setGroupVolume(1, 0.5f);
    device->setGroupVolume(7, 0);  // no such group: ignored
    // Clamped to 0, which makes the click's gain 1 × 0.
    device->setGroupVolume(0, -3);
    auto rows = device->snapshot();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].group, 1);
    // 0.8 of the voice times 0.5 of its group.
    EXPECT_FLOAT_EQ(rows[0].gain, 0.4f);
    EXPECT_FLOAT_EQ(rows[1].gain, 0.0f);
    EXPECT_FLOAT_EQ(device->groupVolume(0), 0.0f);
    EXPECT_FLOAT_EQ(device->groupVolume(7), 0.0f);
    EXPECT_TRUE(device->isPlaying(music) && device->isPlaying(click)) << "a silent group plays on";
}

TEST(AudioDeviceOpen, WithoutAnOutputDeviceFallsBackToSilentWithALogLine) {
    Log::takeSinceMark();
    auto device = AudioDevice::open(false);
    ASSERT_NE(device, nullptr);
    // Whether a sound output exists depends on the machine, so the fallback can be checked only
    // where there is none.
    if (!device->isSilent()) GTEST_SKIP() << "this machine has a sound output";
    int audioLines = 0;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    for (auto& line : Log::takeSinceMark()) audioLines += line.rfind("Audio: ", 0) == 0;
    EXPECT_EQ(audioLines, 1);
    VoiceId voice = device->play(toneClip("x", 0.5f));
    EXPECT_TRUE(device->isPlaying(voice));
}

}  // namespace
}  // namespace eng
