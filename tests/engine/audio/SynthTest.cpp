#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/Synth.hpp"

namespace eng {
namespace {

// Sign changes per second over a stretch of samples: twice the frequency for a clean tone.
float crossingsPerSecond(const Samples& s, size_t from, size_t to, int rate) {
    // The stretch must not be empty, as the result is divided by its length. Zero counts as
    // positive, so touching it from above is no crossing.
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
    return float(crossings) * float(rate) / float(to - from);
}

TEST(Synth, EveryWaveHasTheAskedLengthPitchAndLoudness) {
    Synth synth(44100);
    for (Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
        SCOPED_TRACE(int(wave));
        // 0.25 s gives 11025 samples, and 441 Hz crosses zero 882 times a second. The tolerance of
        // 12 allows three crossings in the quarter second.
        Samples s = synth.tone({wave, 441, 0, 0.25f, 0.5f, {0.01f, 0, 1, 0.01f}});
        ASSERT_EQ(s.size(), 11025u);
        EXPECT_GT(Synth::rms(s), 0.1f);
        EXPECT_NEAR(crossingsPerSecond(s, 0, s.size(), 44100), 882, 12);
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::fabs(v));
        EXPECT_LE(peak, 0.5f + 1e-6f);
        EXPECT_LT(std::fabs(s.front()), 0.01f) << "the attack starts from silence: no click";
        EXPECT_LT(std::fabs(s.back()), 0.01f) << "the release ends in silence";
    }
}

// Power at one frequency (a Goertzel filter over a Hann window).
double powerAt(const Samples& s, double hz, int rate) {
    const double w = 2 * std::numbers::pi * hz / rate, c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(s.size() - 1));
        double s0 = s[i] * hann + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - c * s1 * s2;
}

// A square's or a saw's harmonics above the Nyquist frequency fold back as tones that belong to
// no note: a naive wave at the count-in's 1760 Hz puts -18 dB of them below 12 kHz, where the ear
// hears them as a whistle; a band-limited one keeps them under -38 dB.
TEST(Synth, SquareAndSawFoldLittleAboveNyquistBackIntoHearing) {
    const int rate = 44100;
    Synth synth(rate);
    for (Wave wave : {Wave::Square, Wave::Saw}) {
        for (float hz : {1760.0f, 2500.0f}) {
            SCOPED_TRACE(testing::Message() << int(wave) << " at " << hz << " Hz");
            Samples s = synth.tone({wave, hz, 0, 0.5f, 0.5f, {0.001f, 0, 1, 0.001f}});
            double fundamental = powerAt(s, hz, rate), folded = 0;
            for (int n = 2; n * hz < 3 * rate; ++n) {
                if (n * hz < rate / 2.0) continue;
                double at = std::fmod(n * double(hz), double(rate));
                if (at > rate / 2.0) at = rate - at;
                if (at < 12000) folded += powerAt(s, at, rate);
            }
            EXPECT_LT(10 * std::log10(folded / fundamental), -38);
        }
    }
}

TEST(Synth, PitchSlidesFromStartToEnd) {
    Synth synth(44100);
    Samples s = synth.tone({Wave::Sine, 800, 200, 1.0f, 0.8f, {}});
    size_t tenth = s.size() / 10;
    float early = crossingsPerSecond(s, 0, tenth, 44100) / 2;
    float late = crossingsPerSecond(s, s.size() - tenth, s.size(), 44100) / 2;
    // The slide goes by ratio, 800 × 0.25^t at fraction t of the length: about 746 Hz at 0.05 and
    // 214 Hz at 0.95.
    EXPECT_NEAR(early, 800 * std::pow(0.25f, 0.05f), 30);  // mid-point of the first tenth
    EXPECT_NEAR(late, 800 * std::pow(0.25f, 0.95f), 30);
}

TEST(Synth, NoiseIsSeededAndTheLowPassDarkensIt) {
    Synth synth(22050);
    NoiseBurst burst{0.3f, 0.8f, 8000, 0, {0.001f, 0, 1, 0.001f}, 7};
    Samples a = synth.noise(burst);
    Samples b = synth.noise(burst);
    EXPECT_EQ(a, b);
    burst.seed = 8;
    EXPECT_NE(synth.noise(burst), a);
    EXPECT_EQ(a.size(), 6615u);
    EXPECT_GT(Synth::rms(a), 0.01f);

    // Sample-to-sample change measures high-frequency content.
    auto roughness = [](const Samples& s) {
        double sum = 0;
        for (size_t i = 1; i < s.size(); ++i) sum += std::fabs(s[i] - s[i - 1]);
        // Dividing by the RMS removes loudness. Otherwise a burst that the filter merely made
        // quieter would also count as smoother.
        return sum / Synth::rms(s);
    };
    burst.cutoffHz = 300;
    EXPECT_LT(roughness(synth.noise(burst)), roughness(a) / 4);
}

TEST(Synth, MixingConcatenatingAndConvertingToAClip) {
    Synth synth(8000);
    Samples beep = synth.tone({Wave::Square, 1000, 0, 0.1f, 0.6f, {}});
    Samples count = Synth::concat({beep, synth.silence(0.15f), beep});
    EXPECT_EQ(count.size(), 800u + 1200u + 800u);
    // The silence covers samples 800 to 1999.
    EXPECT_EQ(count[1000], 0);

    Samples bed = synth.silence(0.5f);
    // The beep starts at 0.45 × 8000 = 3600 and ends at 4400, past the bed's 4000 samples.
    synth.mix(bed, beep, 0.45f, 2.0f);  // runs past the end: the bed grows
    EXPECT_EQ(bed.size(), 3600u + 800u);
    // A second copy in the same place doubles the peak, 2 × 2.0 × 0.6 = 2.4, and leaves the length
    // at 4400 samples, or 0.55 s.
    synth.mix(bed, beep, 0.45f, 2.0f);

    AudioClip clip = synth.clip("count-in", bed);
    EXPECT_EQ(clip.sampleRate, 8000);
    EXPECT_FLOAT_EQ(clip.duration(), 0.55f);
    int16_t loudest = 0;
    for (int16_t s : clip.samples) loudest = std::max<int16_t>(loudest, int16_t(std::abs(s)));
    EXPECT_EQ(loudest, 32767) << "2.4 clips to full scale instead of wrapping around";
    EXPECT_EQ(clip.samples[100], 0);

    Synth::normalize(beep, 0.5f);
    float peak = 0;
    for (float v : beep) peak = std::max(peak, std::fabs(v));
    EXPECT_FLOAT_EQ(peak, 0.5f);
}

}  // namespace
}  // namespace eng
