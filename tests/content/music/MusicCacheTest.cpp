/*
 * Checks that a rendered track is kept on disk, read back unchanged, and rendered anew when the
 * kept file does not fit. The tests call makeTrack() with a tiny score and a fresh temporary
 * folder, then compare the samples, the log lines it returns and the file it leaves. The fixture
 * reads and writes that file as raw bytes, which is how the damaged versions are made.
 */
#include "content/music/MusicCache.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "content/music/MusicRender.hpp"

namespace content::music {
namespace {

// At this rate the one-second score comes to 8000 frames.
constexpr int kRate = 8000;

// One bar at 240 beats a minute: a second of a held note, quick to render.
Score shortScore() {
    Score s;
    s.name = "t";
    s.tempo = 240;
    s.bars = 1;
    // Step, length and MIDI note: two notes of 8 steps fill the bar's 16, first C4 and then G4.
    s.notes[size_t(Role::Lead)] = {{0, 8, 60}, {8, 8, 67}};
    return s;
}

struct TrackCache : ::testing::Test {
    std::filesystem::path folder;
    std::filesystem::path file() const { return folder / "music-t.pcm"; }

    void SetUp() override {
        // mkdtemp() writes the unique name over the X's, so this has to be a writable array. A
        // folder of its own keeps each test from finding another's cached track.
        char name[] = "/tmp/hf-music-cache-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string bytes() const {
        std::ifstream in(file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void write(const std::string& b) const {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before makeTrack() opens it.
        std::ofstream(file(), std::ios::binary | std::ios::trunc) << b;
    }
};

TEST_F(TrackCache, ATrackIsRenderedOnceAndThenReadBackSampleForSample) {
    MadeTrack first = makeTrack(shortScore(), "score text", "t", kRate, 0, folder);
    ASSERT_TRUE(first.clip);
    EXPECT_TRUE(first.lines.empty());
    ASSERT_TRUE(std::filesystem::exists(file()));
    // A leftover .part file would mean that the finished track was not moved to its final name.
    EXPECT_FALSE(std::filesystem::exists(folder / "music-t.pcm.part"));

    MadeTrack again = makeTrack(shortScore(), "score text", "t", kRate, 0, folder);
    ASSERT_TRUE(again.clip);
    EXPECT_EQ(again.clip->samples, first.clip->samples);
    EXPECT_EQ(again.clip->sampleRate, kRate);
    EXPECT_EQ(again.clip->name, "music-t");
    // What the renderer makes itself, as 16-bit samples.
    EXPECT_EQ(first.clip->frameCount(), renderScore(shortScore(), kRate).size());
}

// A kept file that does not hold this score's samples is never played: it is named in the log,
// and the track is rendered and kept anew.
TEST_F(TrackCache, AStaleOrDamagedFileIsIgnoredAndMadeAnew) {
    const std::vector<int16_t> good =
        makeTrack(shortScore(), "score text", "t", kRate, 0, folder).clip->samples;
    const std::string kept = bytes();
    // The first case keeps the file intact and changes only the score's text, so the key no longer
    // matches. Flipping one bit of the last byte leaves the header and the size right, so only a
    // check of the samples themselves can notice it.
    struct Case {
        const char* name;
        std::string file;
        std::string text;  // the score's text it is asked for with
        const char* logged;
    } cases[] = {
        {"another score", kept, "edited score text", "made from another score or renderer"},
        {"cut short", kept.substr(0, kept.size() / 2), "score text", "size does not match"},
        {"a sample changed", kept.substr(0, kept.size() - 1) + char(kept.back() ^ 0x40),
         "score text", "samples are damaged"},
        {"a header only", kept.substr(0, 16), "score text", "too short"},
        {"no track at all", std::string(4096, 'x'), "score text", "not a track cache"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back on every pass, because the pass before left a good file behind.
        write(c.file);
        MadeTrack made = makeTrack(shortScore(), c.text, "t", kRate, 0, folder);
        ASSERT_TRUE(made.clip);
        EXPECT_EQ(made.clip->samples, good) << "the same score renders the same samples";
        ASSERT_EQ(made.lines.size(), 1u);
        EXPECT_NE(made.lines[0].find(c.logged), std::string::npos) << made.lines[0];
        // Read with the key for this case's text, which shows that the bad file was replaced and
        // not just passed over.
        EXPECT_TRUE(readTrackCache(file(), cacheKey(c.text, "t", kRate)).problem.empty())
            << "kept anew";
    }
}

TEST_F(TrackCache, WithoutAFolderNothingIsKeptAndAStoppedRenderGivesNothing) {
    EXPECT_TRUE(makeTrack(shortScore(), "score text", "t", kRate, 0, {}).clip);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    // Already set when the render begins, so it has to give up without a clip.
    std::atomic<bool> stop = true;
    EXPECT_FALSE(makeTrack(shortScore(), "score text", "t", kRate, 0, folder, &stop).clip);
    EXPECT_FALSE(std::filesystem::exists(file())) << "nothing half made is kept";
    // The key tells scores, tracks and rates apart.
    EXPECT_NE(cacheKey("a", "t", kRate), cacheKey("b", "t", kRate));
    EXPECT_NE(cacheKey("a", "t", kRate), cacheKey("a", "u", kRate));
    EXPECT_NE(cacheKey("a", "t", kRate), cacheKey("a", "t", 44100));
}

}  // namespace
}  // namespace content::music
