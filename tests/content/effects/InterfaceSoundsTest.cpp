#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <vector>

#include "content/effects/Effects.hpp"

namespace content {
namespace {

// Power of the clip at one frequency (a Goertzel filter over a Hann window).
double powerAt(const eng::AudioClip& clip, double hz) {
    const double w = 2 * std::numbers::pi * hz / clip.sampleRate, c = 2 * std::cos(w);
    const size_t n = clip.samples.size();
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < n; ++i) {
        double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(n - 1));
        double s0 = clip.samples[i] / 32768.0 * hann + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - c * s1 * s2;
}

// The semitones (MIDI numbers, C5 to C9) where the clip's partials are strongest, on concert pitch.
std::vector<int> strongestNotes(const eng::AudioClip& clip, size_t count) {
    std::vector<std::pair<double, int>> notes;
    for (int midi = 72; midi <= 120; ++midi)
        notes.push_back({powerAt(clip, 440 * std::pow(2.0, (midi - 69) / 12.0)), midi});
    std::sort(notes.rbegin(), notes.rend());
    std::vector<int> top;
    for (size_t k = 0; k < count; ++k) top.push_back(notes[k].second);
    return top;
}

// The hub's track sounds in B flat major; the fights' in E minor. The gift is heard only in the
// hub; coins and stars at a fight's prize too, so they keep to the notes both keys share. A
// jingle a tone off (the gift in G major) or a track's worth of cents sharp lands its strongest
// partials off these notes.
TEST(InterfaceSounds, JinglesAreInTheKeyOfTheMusicUnderThem) {
    const std::set<int> bFlatMajor = {10, 0, 2, 3, 5, 7, 9};
    const std::set<int> shared = {0, 2, 7, 9};  // C D G A
    struct Case {
        const char* name;
        std::shared_ptr<const eng::AudioClip> clip;
        const std::set<int>& key;
        size_t partials;  // how many it has that stand out
    };
    for (const Case& c :
         {Case{"gift", boxOpenClip(), bFlatMajor}, Case{"coins", coinsClip(), shared},
          Case{"star 1", starClip(0), shared}, Case{"star 3", starClip(2), shared}}) {
        SCOPED_TRACE(c.name);
        for (int midi : strongestNotes(*c.clip, c.partials)) {
            EXPECT_TRUE(c.key.contains(midi % 12)) << "MIDI " << midi;
            // On pitch, not between two notes: a quarter-tone off either way holds far less.
            double hz = 440 * std::pow(2.0, (midi - 69) / 12.0);
            EXPECT_GT(powerAt(*c.clip, hz), 4 * powerAt(*c.clip, hz * std::pow(2.0, 0.5 / 12)));
            EXPECT_GT(powerAt(*c.clip, hz), 4 * powerAt(*c.clip, hz * std::pow(2.0, -0.5 / 12)));
        }
    }
    EXPECT_NE(starClip(0)->samples, starClip(1)->samples) << "each star a step higher";
    EXPECT_EQ(starClip(7), starClip(2)) << "an index past the last is the last";
}

}  // namespace
}  // namespace content
