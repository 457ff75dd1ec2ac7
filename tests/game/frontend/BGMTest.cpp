/*
 * Checks which track the music player picks in each scene, both from the state of its audio source
 * and from the sound that comes out. The hub and fight tracks are sine tones of different pitch,
 * so the zero crossings in the rendered samples tell which one is playing. Each turn in frames
 * steps the world and then renders the matching sixtieth of a second into heard, which loudness
 * and hertz measure. A test loads a scene, makes the player, runs frames and only then reads the
 * results.
 */
#include "game/frontend/BGM.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "game/frontend/SoundSettings.hpp"
#include "game/state/SharedFlags.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {
namespace {

constexpr int kRate = 44100;
constexpr float kFrame = 1.0f / 60;

std::shared_ptr<const eng::AudioClip> tone(const char* name, float hz) {
    eng::Synth synth(kRate);
    return std::make_shared<eng::AudioClip>(
        synth.clip(name, synth.tone({eng::Wave::Sine, hz, 0, 3.0f, 0.6f, {}})));
}

// The music player over the real OpenAL mixer rendering into memory: what it plays is heard.
struct Music : ::testing::Test {
    // The device and the store are declared before the world, so they are destroyed after it; the
    // world is handed a plain pointer to the store.
    std::unique_ptr<eng::AudioDevice> device = eng::AudioDevice::openLoopback(kRate);
    std::unique_ptr<eng::ProgressStore> store = eng::ProgressStore::inMemory();
    eng::World world;
    std::shared_ptr<const eng::AudioClip> menuTrack = tone("menu", 400);
    std::shared_ptr<const eng::AudioClip> fightTrack = tone("fight", 250);
    std::vector<int16_t> heard;

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the helpers can use the
        // device without checking it.
        ASSERT_NE(device, nullptr);
        resetSharedFlags();
        eng::Log::setEchoToStderr(false);
        device->attachTo(world);
        world.setStore(store.get());
        for (const char* scene : {"Menu", "Splash", "LVL_7"})
            world.registerScene(scene, [](eng::World& w) { w.create("Thing"); });
    }
    void TearDown() override {
        resetSharedFlags();
        eng::Log::setEchoToStderr(true);
    }
    BGM& makePlayer() {
        eng::GameObject& o = world.create("BGM(Clone)");
        auto& source = o.addComponent<eng::AudioSource>();
        auto& player = o.addComponent<BGM>();
        player.S1 = menuTrack;
        player.S2 = fightTrack;
        (void)source;
        return player;
    }
    // One frame of the game and the mixer's output for it.
    void frames(int n) {
        // 44100 / 60 = 735 samples for each of two channels, 1470 in all, with left and right
        // taking turns.
        std::vector<int16_t> out(size_t(kRate / 60) * 2);
        // Only the latest call is kept, so a short call before a longer one leaves the end of the
        // old sound out of the measurement.
        heard.clear();
        for (int i = 0; i < n; ++i) {
            world.runFrame(kFrame);
            ASSERT_TRUE(device->render(out.data(), int(out.size() / 2)));
            heard.insert(heard.end(), out.begin(), out.end());
        }
    }
    void load(const char* scene) {
        ASSERT_TRUE(world.loadScene(scene));
        frames(1);  // the load happens at the end of this frame
    }
    // The loudness and the pitch of the last frames heard, from the left channel.
    float loudness() const {
        // Root mean square of the left samples, where 1 is full scale: a sine of half height reads
        // about 0.35. Frames must have been run first, or the division is by zero.
        double sum = 0;
        for (size_t i = 0; i < heard.size(); i += 2) sum += double(heard[i]) * heard[i];
        return float(std::sqrt(sum / double(heard.size() / 2)) / 32768);
    }
    float hertz() const {
        // A tone changes sign twice a period. Thirty frames are half a second, so 250 Hz gives
        // about 250 changes, and 250 / 2 / 0.5 = 250. Silence reads 0.
        int crossings = 0;
        for (size_t i = 2; i < heard.size(); i += 2)
            crossings += (heard[i - 2] < 0) != (heard[i] < 0);
        return float(crossings) / 2 / (float(heard.size() / 2) / kRate);
    }
    // Looks up the current player on every call and dereferences it unchecked, so makePlayer must
    // come first.
    const eng::AudioSource& source() const { return *BGM::Sound(); }
};

TEST_F(Music, TheHubPlaysItsTrackFasterAndEveryOtherSceneTheFightTrack) {
    world.loadSceneNow("Menu");
    makePlayer();
    frames(30);
    EXPECT_EQ(source().clip, menuTrack);
    EXPECT_FLOAT_EQ(source().pitch, 1.2f);
    EXPECT_EQ(source().group, kMusicGroup);
    // Playing faster raises the tone by the same factor: 400 Hz becomes 480 Hz.
    EXPECT_NEAR(hertz(), 400 * 1.2f, 15);
    EXPECT_GT(loudness(), 0.1f);

    load("LVL_7");
    frames(30);
    EXPECT_EQ(source().clip, fightTrack) << "changed within a frame of leaving the hub";
    EXPECT_FLOAT_EQ(source().pitch, 1.0f);
    // The margin leaves room for the change of track: one frame in thirty still at 480 Hz would
    // add only about 8 Hz.
    EXPECT_NEAR(hertz(), 250, 15);

    load("Splash");
    frames(30);
    EXPECT_EQ(source().clip, fightTrack) << "entering the start-up scene changes nothing";
    EXPECT_NEAR(hertz(), 250, 15);

    load("Menu");
    frames(1);
    EXPECT_EQ(source().clip, menuTrack);
    EXPECT_TRUE(source().isPlaying());
}

// The fight track is still being made when the fight starts: the hub's track stops, the fight
// is silent, and the track starts from its top in the first frame it is there.
TEST_F(Music, ATrackStillBeingMadeIsSilenceUntilItIsReady) {
    world.loadSceneNow("Menu");
    BGM& player = makePlayer();
    std::shared_ptr<const eng::AudioClip> made;  // null: still being made
    player.S2 = nullptr;
    // Captures `made` by reference, so setting it later in the test is what makes the track ready.
    player.makeS2 = [&made] { return made; };
    frames(10);
    ASSERT_TRUE(source().isPlaying());
    load("LVL_7");
    frames(2);  // the hub's track stops within a frame of the load
    frames(20);
    EXPECT_EQ(source().clip, nullptr);
    EXPECT_FALSE(source().isPlaying());
    EXPECT_LT(loudness(), 1e-4f) << "not the hub's track going on";
    made = fightTrack;
    frames(1);
    EXPECT_EQ(source().clip, fightTrack);
    EXPECT_TRUE(source().isPlaying());
    EXPECT_NEAR(source().time(), 0.0f, 0.02f);
    frames(30);
    EXPECT_NEAR(hertz(), 250, 15);
    EXPECT_FALSE(eng::Log::contains("has no clip")) << "waiting is not a fault";
}

TEST_F(Music, WithMusicOffTheTrackStillChangesButNothingIsHeard) {
    // A stored 1 turns the music off and 0 turns it on.
    store->setInt(keys::kBGM, 1);
    world.loadSceneNow("Menu");
    makePlayer();
    frames(10);
    EXPECT_EQ(source().clip, menuTrack);
    EXPECT_FALSE(source().isPlaying());
    load("LVL_7");
    frames(10);
    EXPECT_EQ(source().clip, fightTrack);
    EXPECT_FALSE(source().isPlaying());
    EXPECT_LT(loudness(), 1e-4f);
}

TEST_F(Music, StartMusicStopsAtOnceAndStartsAgainFromTheTop) {
    world.loadSceneNow("LVL_7");
    makePlayer();
    frames(60);
    EXPECT_NEAR(source().time(), 1.0f, 0.05f);
    store->setInt(keys::kBGM, 1);
    BGM::StartMusic();
    EXPECT_FALSE(source().isPlaying()) << "at once";
    frames(2);  // the mixer fades a stopped voice out over a few milliseconds
    frames(10);
    EXPECT_LT(loudness(), 1e-4f);
    store->setInt(keys::kBGM, 0);
    BGM::StartMusic();
    // Six frames are 0.1 s; a track resumed where it stopped would stand near 1.1 s instead.
    frames(6);
    EXPECT_NEAR(source().time(), 0.1f, 0.02f) << "from the beginning of the track";
    EXPECT_GT(loudness(), 0.1f);
}

TEST_F(Music, TheFirstPlayerKeepsTheJobAndTheStoredLevelIsApplied) {
    store->setInt(keys::kMusicVolume, 25);
    world.loadSceneNow("Menu");
    BGM& first = makePlayer();
    // No frame has run yet, so the stored 25, taken as 0.25, must be applied as soon as the player
    // is added.
    EXPECT_FLOAT_EQ(device->groupVolume(kMusicGroup), volumeGain(0.25f));
    EXPECT_FLOAT_EQ(device->groupVolume(kEffectsGroup), 1.0f) << "absent means full";
    frames(1);
    EXPECT_TRUE(makePlayer().duplicate()) << "it removes itself at once";
    frames(1);
    EXPECT_EQ(&BGM::Sound()->gameObject(), &first.gameObject());
    int players = 0;
    // A duplicate waiting to be destroyed may still be listed, so it is left out of the count.
    for (auto* o : world.objects()) players += o->name() == "BGM(Clone)" && !o->destroyPending();
    EXPECT_EQ(players, 1);
    EXPECT_TRUE(first.gameObject().surviveLoads());
    load("LVL_7");
    EXPECT_EQ(&BGM::Sound()->gameObject(), &first.gameObject()) << "it lives on across loads";
}

}  // namespace
}  // namespace hf
