#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "CombatFixture.hpp"
#include "engine/audio/AudioSource.hpp"
#include "game/combat/kick.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf::test {
namespace {

class KickSound : public CombatWorld {
  protected:
    eng::AudioSource* source = nullptr;
    void SetUp() override {
        CombatWorld::SetUp();
        eng::GameObject* o = world.instantiate(content::effects::kKickSound);
        ASSERT_NE(o, nullptr);
        source = o->getComponent<eng::AudioSource>();
        ASSERT_EQ(o->getComponent<kick>()->audClips.size(), 2u);
    }
};

TEST_F(KickSound, PlaysOneOfTwoClipsPerRequestAndClearsIt) {
    frames(2);
    EXPECT_FALSE(source->isPlaying()) << "no request, no sound";
    std::set<const eng::AudioClip*> heard;
    // With an even, independent choice, the chance that 30 requests all give the same clip is 2 in
    // 2^30, about two in a billion.
    for (int k = 0; k < 30; ++k) {
        match().sounds.kick = true;
        frames(1);
        EXPECT_FALSE(match().sounds.kick);
        EXPECT_TRUE(source->isPlaying());
        heard.insert(source->clip.get());
        // Silences the source so that the next round's isPlaying check can be met only by a new
        // request.
        source->stop();
    }
    EXPECT_EQ(heard.size(), 2u) << "both thumps come up";
}

TEST_F(KickSound, WithSoundOffTheRequestWaits) {
    // The stored value is inverted: 1 means effects are off and 0 means they are on.
    store->setInt(keys::kSFX, 1);
    match().sounds.kick = true;
    frames(5);
    EXPECT_TRUE(match().sounds.kick);
    EXPECT_FALSE(source->isPlaying());
    store->setInt(keys::kSFX, 0);
    frames(1);
    EXPECT_FALSE(match().sounds.kick);
    EXPECT_TRUE(source->isPlaying());
}

// A blow sounds as hard as it lands: the fastest of a frame's blows sets the sound, harder is
// louder (9 dB from a brush to a full swing) and lower, and the speed goes with the request.
TEST_F(KickSound, HarderBlowsSoundLouderAndLower) {
    struct Heard {
        float volume, pitch;
    };
    auto hear = [&](std::initializer_list<float> speeds) {
        for (float v : speeds) match().sounds.requestKick(v);
        frames(1);
        EXPECT_FALSE(match().sounds.kick);
        EXPECT_EQ(match().sounds.kickSpeed, 0);
        return Heard{source->volume, source->pitch};
    };
    Heard brush = hear({0.3f}), middling = hear({3.5f}), swing = hear({1, 14, 2});
    EXPECT_NEAR(20 * std::log10(brush.volume), -9, 0.01);
    EXPECT_LT(brush.volume, middling.volume);
    EXPECT_FLOAT_EQ(swing.volume, 1) << "the fastest of the three";
    EXPECT_GT(brush.pitch, middling.pitch);
    EXPECT_GT(middling.pitch, swing.pitch);
    match().sounds.kick = true;  // a request that names no speed sounds middling
    frames(1);
    EXPECT_GT(source->volume, brush.volume);
    EXPECT_LT(source->volume, swing.volume);
}

// Share of a clip's energy that passes a 300 Hz high-pass (two one-pole stages): what a phone's
// small speaker can still play.
double shareAbove300Hz(const eng::AudioClip& clip) {
    double a = 1 - std::exp(-2 * M_PI * 300 / clip.sampleRate), low1 = 0, low2 = 0, all = 0,
           high = 0;
    for (int16_t s : clip.samples) {
        double x = s / 32768.0;
        low1 += a * (x - low1);
        double h1 = x - low1;
        low2 += a * (h1 - low2);
        double h2 = h1 - low2;
        all += x * x;
        high += h2 * h2;
    }
    return high / all;
}

TEST(KickClips, AreShortPunchyAndDistinct) {
    const auto& clips = content::kickClips();
    ASSERT_EQ(clips.size(), 2u);
    for (const auto& clip : clips) {
        EXPECT_GT(clip->duration(), 0.15f);
        EXPECT_LT(clip->duration(), 0.5f) << "a hit, not a tune";
        // Loud at once: the peak comes in the first 30 ms.
        size_t peakAt = 0;
        for (size_t k = 0; k < clip->samples.size(); ++k)
            if (std::abs(clip->samples[k]) > std::abs(clip->samples[peakAt])) peakAt = k;
        EXPECT_LT(float(peakAt) / float(clip->sampleRate), 0.03f);
        EXPECT_GT(std::abs(clip->samples[peakAt]), 20000);
        // A falling sine alone, the music's kick drum, keeps 2 % of its energy there.
        EXPECT_GT(shareAbove300Hz(*clip), 0.12) << clip->name << " carries on a phone";
    }
    EXPECT_NE(clips[0]->samples, clips[1]->samples);
}

}  // namespace
}  // namespace hf::test
