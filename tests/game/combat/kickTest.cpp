/*
 * Tests the kick sound as a request flag in the shared match state: a frame that finds the flag
 * set plays one of two clips and clears it. With effects switched off the flag stays set until
 * they are switched on again. The last test measures the clips' samples directly, without a world
 * or an audio source.
 */
#include <gtest/gtest.h>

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

TEST(KickClips, AreShortPunchyAndDistinct) {
    const auto& clips = content::kickClips();
    ASSERT_EQ(clips.size(), 2u);
    for (const auto& clip : clips) {
        EXPECT_GT(clip->duration(), 0.15f);
        EXPECT_LT(clip->duration(), 0.5f) << "a hit, not a tune";
        // Loud at once: the peak comes in the first 30 ms.
        size_t peakAt = 0;
        // The strict comparison keeps the earliest of equally loud samples, so a repeated peak
        // does not move the position later.
        for (size_t k = 0; k < clip->samples.size(); ++k)
            if (std::abs(clip->samples[k]) > std::abs(clip->samples[peakAt])) peakAt = k;
        // Index divided by rate gives seconds: at 44100 samples a second the peak must lie before
        // sample 1323.
        EXPECT_LT(float(peakAt) / float(clip->sampleRate), 0.03f);
        EXPECT_GT(std::abs(clip->samples[peakAt]), 20000);
    }
    EXPECT_NE(clips[0]->samples, clips[1]->samples);
}

}  // namespace
}  // namespace hf::test
