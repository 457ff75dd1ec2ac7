/*
 * Checks the shipped music from score text to sound: what the two tracks contain, how long they
 * last, how the rendered loop sounds, how a track is tuned for its playing pitch, and what the
 * reader does with faulty scores. ShippedMusic reads the score file once and its tests share the
 * result. bandRms() and toneHz() measure the samples that renderScore() returns. The fault tests
 * note the log's count before each read, so they look only at the lines that read added.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "content/music/Music.hpp"
#include "content/music/MusicRender.hpp"
#include "content/music/MusicScore.hpp"
#include "engine/DataFile.hpp"
#include "engine/Log.hpp"

namespace content::music {
namespace {

// Energy of a band, from the difference of two one-pole low-passes.
double bandRms(const eng::Samples& s, double lowHz, double highHz, int rate) {
    // 1 - exp(-2*pi*f/rate) is the smoothing factor of a one-pole low-pass with its corner at f;
    // for 160 Hz at 22050 it is about 0.045. l1 keeps what lies below highHz and l2 what lies
    // below lowHz, so their difference is the band. The slopes are gentle and let neighbouring
    // tones through, so the result suits a rough threshold, not an exact level. The samples must
    // not be empty, as the sum is divided by their number.
    double a1 = 1 - std::exp(-2 * M_PI * highHz / rate),
           a2 = 1 - std::exp(-2 * M_PI * lowHz / rate);
    double l1 = 0, l2 = 0, sum = 0;
    for (float x : s) {
        l1 += a1 * (x - l1);
        l2 += a2 * (x - l2);
        sum += (l1 - l2) * (l1 - l2);
    }
    return std::sqrt(sum / double(s.size()));
}

class ShippedMusic : public ::testing::Test {
  protected:
    // Runs once for the whole suite. The count is taken just before the read, so `warnings` holds
    // the lines of that read and none from earlier tests.
    static void SetUpTestSuite() {
        eng::Log::setEchoToStderr(false);
        size_t mark = eng::Log::count();
        scores = readScoreFile(defaultScoreFile());
        warnings = eng::Log::since(mark);
        eng::Log::setEchoToStderr(true);
    }
    // Shared by the suite's tests, which only read them, so their order does not matter.
    static inline Scores scores;
    static inline std::vector<std::string> warnings;
};

TEST_F(ShippedMusic, BothTracksReadCleanlyWithMelodyBassChordsAndDrums) {
    // The first warning is fetched only when the check fails, so there is one to fetch.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    for (std::string_view name : {kMenuTrack, kFightTrack}) {
        SCOPED_TRACE(name);
        auto it = scores.find(name);
        ASSERT_NE(it, scores.end());
        const Score& s = it->second;
        EXPECT_GT(s.part(Role::Lead).size(), 60u);
        EXPECT_GT(s.part(Role::Bass).size(), 60u);
        EXPECT_GT(s.part(Role::Pad).size(), 20u);
        EXPECT_GT(s.hits.size(), 150u);
        for (Drum d : {Drum::Kick, Drum::Snare, Drum::Hat})
            EXPECT_TRUE(std::any_of(s.hits.begin(), s.hits.end(),
                                    [d](const Hit& h) { return h.drum == d; }));
        // A note that ended after the last step would run over the point where the loop starts
        // again.
        for (const auto& part : s.notes)
            for (const Note& n : part) EXPECT_LE(n.step + n.length, s.steps());
    }
}

// The hub plays its track at pitch 1.2 and the fights theirs at 1.0: both last 45 s or more as
// the player hears them before they repeat.
TEST_F(ShippedMusic, EachTrackLastsAtLeastFortyFiveSecondsAtItsPlayingPitch) {
    // Playing 1.2 times faster shortens the track by the same factor, so it has to be written at
    // least 54 s long to be heard for 45.
    EXPECT_GE(scores.at(std::string(kMenuTrack)).seconds() / 1.2, 45.0);
    EXPECT_GE(scores.at(std::string(kFightTrack)).seconds() / 1.0, 45.0);
}

TEST_F(ShippedMusic, TheRenderedLoopHasNoClickAtItsSeamAndNeverDropsOut) {
    constexpr int kRate = 22050;  // the seam and the bands read the same at half the rate
    for (std::string_view name : {kMenuTrack, kFightTrack}) {
        SCOPED_TRACE(name);
        eng::Samples s = renderScore(scores.at(std::string(name)), kRate);
        // The length must be that of the bars to the sample: any tail after them would be heard as
        // a gap or a late beat at each repeat.
        ASSERT_EQ(s.size(), size_t(std::llround(scores.at(std::string(name)).seconds() * kRate)));
        std::vector<float> jumps(s.size() - 1);
        for (size_t i = 1; i < s.size(); ++i) jumps[i - 1] = std::fabs(s[i] - s[i - 1]);
        // Puts the jump that 99.9% of the others don't exceed at its sorted place without sorting
        // the rest. Of 1,000,000 jumps that is index 999,000, so a few sharp drum attacks don't
        // set the limit.
        std::nth_element(jumps.begin(), jumps.begin() + long(jumps.size() * 999 / 1000),
                         jumps.end());
        float typical = jumps[jumps.size() * 999 / 1000];
        // When the loop repeats, the first sample follows the last, so that step is held to the
        // same limit as steps inside the track.
        EXPECT_LE(std::fabs(s.front() - s.back()), typical) << "the loop's seam clicks";
        // Windows of one second start every half second, so a dropout across the edge of one lies
        // well inside the next.
        for (size_t at = 0; at + kRate <= s.size(); at += kRate / 2) {
            eng::Samples second(s.begin() + long(at), s.begin() + long(at + kRate));
            EXPECT_GT(eng::Synth::rms(second), 0.05f) << "quiet at " << at / double(kRate) << " s";
        }
        EXPECT_GT(bandRms(s, 30, 160, kRate), 0.04) << "bass";
        EXPECT_GT(bandRms(s, 400, 2000, kRate), 0.04) << "melody";
        EXPECT_GT(bandRms(s, 5000, 10000, kRate), 0.005) << "cymbals";
    }
}

// The frequency of a steady tone over [from, to) seconds, from its first and last rising zero
// crossings (placed between samples by a straight line).
double toneHz(const eng::Samples& s, int rate, double from, double to) {
    double first = -1, last = -1;
    // Counting starts at -1 because the first crossing only opens a period: n crossings enclose n
    // - 1 periods.
    int periods = -1;
    for (size_t i = size_t(from * rate) + 1; i < size_t(to * rate) && i < s.size(); ++i) {
        // Only a step from below zero to zero or above counts, so each period is met once and the
        // division below never has a zero divisor.
        if (s[i - 1] >= 0 || s[i] < 0) continue;
        // From -0.2 to 0.6 the line crosses zero a quarter of the way: -0.2 / -0.8 = 0.25 after
        // sample i - 1.
        double at = double(i - 1) + s[i - 1] / (s[i - 1] - s[i]);
        if (first < 0) first = at;
        last = at;
        ++periods;
    }
    // Without two crossings there is no full period to measure, and the result is 0.
    return periods > 0 ? periods * rate / (last - first) : 0;
}

// The hub plays its track 1.2 times faster, which on its own lifts every note a minor third and
// 15.6 cents: rendered with the tuning for its pitch, a written A4 sounds as a true C5 there.
TEST(MusicTuning, APitchedTrackLandsOnConcertPitch) {
    struct Case {
        double pitch, cents;
    };
    // The tuning takes the pitch to the nearest whole semitone. 1.2 is 12 * log2(1.2) = 3.1564
    // semitones, 15.64 cents above 3, so it is lowered by that much; 0.9 is -1.824 semitones, 17.6
    // cents above -2. An octave needs nothing, and pitch 0, which has no logarithm, gives 0.
    for (Case c : {Case{1.0, 0}, Case{2.0, 0}, Case{1.2, -15.64}, Case{0.9, -17.6}, Case{0, 0}})
        EXPECT_NEAR(concertTuning(c.pitch), c.cents, 0.01) << c.pitch;

    Score score;
    score.bars = 1;
    score.tempo = 120;  // the bar lasts 2 s
    Instrument& sine = score.instruments[size_t(Role::Lead)];
    // A sine at full sustain, with the filter's cutoff far above the note, stays a steady single
    // tone, which is what toneHz() needs.
    sine = {.wave = Wave::Sine, .volume = 0.5f, .sustain = 1, .cutoff = 8000};
    score.notes[size_t(Role::Lead)] = {{.step = 0, .length = 16, .midi = 69}};
    constexpr int kRate = 44100;
    // Three semitones above A4, about 523.25 Hz.
    const double c5 = 440 * std::pow(2.0, 3 / 12.0);
    auto centsOff = [&](double tune) {
        // Playing faster multiplies every frequency, so the factor 1.2 stands for the playback.
        // The stretch from 0.3 to 1.6 s lies inside the 2 s note, clear of its start and end.
        double heard = 1.2 * toneHz(renderScore(score, kRate, tune), kRate, 0.3, 1.6);
        return 1200 * std::log2(heard / c5);
    };
    EXPECT_NEAR(centsOff(concertTuning(1.2)), 0, 0.5);
    // 440 * 1.2 is 528 Hz, which is 15.64 cents above 523.25.
    EXPECT_NEAR(centsOff(0), 15.64, 0.5) << "untuned it is sharp";
}

TEST(MusicScoreText, FaultsAreLoggedWithTheirPlaceAndOnlyThatPartIsSilent) {
    eng::Log::setEchoToStderr(false);
    // `section` goes into the track's only section and `extra` beside the section list, where
    // lines and patterns are defined. A bar has 16 steps, so "C5:24" is a bar and a half.
    struct Case {
        const char* name;
        const char* section;
        const char* extra;
        const char* logged;
    } cases[] = {
        {"a line of a bar and a half", R"("lead": "odd")", R"("lines": {"odd": "C5:24"})",
         "not a whole number of bars"},
        {"a bad note", R"("lead": "bad")", R"("lines": {"bad": "H5:16"})", "bad token \"H5:16\""},
        {"an unknown line", R"("lead": "none")", "", "no lead line \"none\""},
        {"an unknown chord", R"("chords": "C Xm", "bass": "b")",
         R"("bass": {"b": "R..............."})", "unknown chord \"Xm\""},
        {"too few chords", R"("chords": "C", "bass": "b")", R"("bass": {"b": "R..............."})",
         "1 chords for 2 bars"},
        {"a pattern of no whole bar", R"("chords": "C G", "bass": "b")", R"("bass": {"b": "R.."})",
         "no bass pattern \"b\" of whole bars"},
        {"an unknown drum pattern", R"("drums": "nope")", "", "no drum pattern \"nope\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The comma is added only together with an extra part, because JSON allows no empty
        // member.
        std::string json = std::string(R"({"version": 1, "tracks": {"t": {"tempo": 120,)") +
                           (*c.extra ? std::string(c.extra) + "," : "") +
                           R"("sections": [{"bars": 2, )" + c.section + "}]}}}";
        size_t mark = eng::Log::count();
        Scores s = readScores(json, "test.json");
        auto lines = eng::Log::since(mark);
        // Exactly one line: a fault must not set off further complaints. It also has to exist
        // before lines[0] is read.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("test.json, track \"t\", section 1"), std::string::npos)
            << lines[0];
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
        ASSERT_TRUE(s.contains("t"));
        EXPECT_EQ(s.at("t").bars, 2) << "the track keeps its length";
        // The faulty part is silent and the other was never written, so both are empty in every
        // case.
        EXPECT_TRUE(s.at("t").part(Role::Lead).empty() && s.at("t").part(Role::Bass).empty());
    }
    size_t mark = eng::Log::count();
    // Text that is not valid JSON leaves no track at all, unlike a fault inside a section.
    EXPECT_TRUE(readScores("{\"version\": 1, \"tracks\": [", "broken.json").empty());
    ASSERT_EQ(eng::Log::since(mark).size(), 1u);
    EXPECT_NE(eng::Log::since(mark)[0].find("broken.json is broken at line 1"), std::string::npos);
    eng::Log::setEchoToStderr(true);
}

// What a hand edit does to the shipped file: a field of another type than the reader expects.
// Each is one log line with its track, place and field, and the track plays on without it.
TEST(MusicScoreText, AWrongTypeInTheShippedFileSilencesOnlyItsPart) {
    eng::DataFileText shipped = eng::readDataFile(defaultScoreFile());
    ASSERT_TRUE(shipped) << shipped.error;
    // The damage is done to the parsed document and written out again, so everything but the one
    // field stays as shipped. `reference` is what the undamaged text reads as.
    const nlohmann::json clean = nlohmann::json::parse(shipped.text);
    eng::Log::setEchoToStderr(false);
    const Scores reference = readScores(shipped.text, "music.json");
    // `pointer` is a JSON pointer, which counts from 0, while the log counts sections from 1:
    // /sections/0 is reported as "section 1".
    struct Case {
        const char* pointer;
        nlohmann::json value;
        const char* track;
        const char* logged;
    } cases[] = {
        {"/tracks/fight/drums/half/kick", nlohmann::json::array(), "fight",
         "drum pattern \"half\" kick must be a text of one bar"},
        {"/tracks/fight/drums/half/kick", 5, "fight", "kick must be a text of one bar"},
        {"/tracks/menu/sections/0/chords", 7, "menu",
         "section 1: \"chords\" must be a text of chord symbols"},
        {"/tracks/menu/sections/1/crash", "yes", "menu", "section 2: \"crash\" must be true"},
        {"/tracks/menu/instruments", nlohmann::json::array({1}), "menu",
         "\"instruments\" must be an object"},
        {"/tracks/fight/instruments/lead", "loud", "fight",
         "instruments: \"lead\" must be an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pointer) + " = " + c.value.dump());
        // A fresh copy for each case, so that the damage of one does not carry over to the next.
        nlohmann::json damaged = clean;
        damaged[nlohmann::json::json_pointer(c.pointer)] = c.value;
        size_t mark = eng::Log::count();
        Scores s;
        // The JSON library throws when a value is read as the wrong type; if that got out of the
        // reader, one bad field would cost every track.
        ASSERT_NO_THROW(s = readScores(damaged.dump(), "music.json"));
        auto lines = eng::Log::since(mark);
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines[0].find(std::string("music.json, track \"") + c.track + "\""),
                  std::string::npos)
            << lines[0];
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
        ASSERT_EQ(s.size(), reference.size()) << "every track still plays";
        EXPECT_EQ(s.at(c.track).bars, reference.at(c.track).bars);
        // None of the cases touches the written lead notes, so their number has to match the
        // undamaged reading even when the chords or the instruments are refused.
        EXPECT_EQ(s.at(c.track).part(Role::Lead).size(),
                  reference.at(c.track).part(Role::Lead).size());
    }
    eng::Log::setEchoToStderr(true);
}

// The number is 12 * (octave + 1) plus the semitones above C: F#3 is 48 + 6 = 54 and Bb2 is 36 +
// 10 = 46. A missing octave, a small letter or a second digit gives -1.
TEST(MusicScoreText, NoteNames) {
    EXPECT_EQ(midiOf("C4"), 60);
    EXPECT_EQ(midiOf("A4"), 69);
    EXPECT_EQ(midiOf("F#3"), 54);
    EXPECT_EQ(midiOf("Bb2"), 46);
    EXPECT_EQ(midiOf("C#"), -1);
    EXPECT_EQ(midiOf("c4"), -1);
    EXPECT_EQ(midiOf("C44"), -1);
}

}  // namespace
}  // namespace content::music
