/*
 * Reads the advertising settings from the shipped file, from text and from a missing path, and
 * checks both the values and the log lines that result. A file that cannot be used as a whole
 * gives the defaults with one line. A single bad value gives way to its own default with one line,
 * and its neighbours are still read. The fixture's log mark decides which lines a check sees, so
 * it has to be moved before each new read within a test.
 */
#include "platform/ads/AdsConfig.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Log.hpp"

namespace {

using plat::ads::AdKind;
using plat::ads::AdsConfig;

class AdsSettings : public ::testing::Test {
  protected:
    size_t mark = 0;
    void SetUp() override {
        eng::Log::setEchoToStderr(false);
        mark = eng::Log::count();
    }
    void TearDown() override { eng::Log::setEchoToStderr(true); }
    // Reading does not use the lines up: repeated calls return the same ones until the mark moves.
    std::vector<std::string> warnings() const { return eng::Log::since(mark); }
    // Some values are compared with a default-constructed config and others with literals. The
    // literals pin the defaults themselves, so changing one of those means changing it here too.
    static void expectDefaults(const AdsConfig& c, const char* name) {
        const AdsConfig d;
        EXPECT_EQ(c.front.interstitialUnit, d.front.interstitialUnit) << name;
        EXPECT_EQ(c.video.gameId, d.video.gameId) << name;
        EXPECT_EQ(c.video.interstitialPlacement, "VormInterstitial") << name;
        EXPECT_EQ(c.video.rewardPlacement, "VormReward") << name;
        EXPECT_EQ(c.local.loadDelaySeconds, d.local.loadDelaySeconds) << name;
        EXPECT_EQ(c.local.failureProbability, d.local.failureProbability) << name;
        EXPECT_EQ(c.local.interstitialMinIntervalSeconds, 120) << name;
        EXPECT_EQ(c.local.interstitialStartDelaySeconds, 90) << name;
    }
};

TEST_F(AdsSettings, TheShippedFileReadsCleanlyAndAgreesWithTheDefaults) {
    AdsConfig c = AdsConfig::load(AdsConfig::defaultFile());
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(warnings().empty()) << warnings().front();
    expectDefaults(c, "shipped");
    EXPECT_EQ(c.local.placements.at("VormReward"), AdKind::RewardedVideo);
    EXPECT_EQ(c.local.placements.at("VormInterstitial"), AdKind::Interstitial);
    EXPECT_TRUE(plat::ads::isGameId(c.video.gameId));
}

TEST_F(AdsSettings, ABrokenFileIsNamedInTheLogAndGivesTheDefaults) {
    struct Case {
        const char* name;
        const char* text;
        const char* logged;
    };
    // The game ids here are well formed and differ from the default, so a value taken from a
    // refused file would show up. 4294967297 is 2^32 + 1 and would pass for version 1 if it were
    // cut to 32 bits before the comparison. 1e400 is beyond the largest double, about 1.8e308, so
    // the text is refused as a whole.
    const Case cases[] = {
        {"not JSON", "{\"version\": 1, ", "are not valid JSON"},
        {"not an object", "[1, 2]", "are not a JSON object"},
        {"no version", "{\"videoService\": {\"gameId\": \"7654321\"}}", "have no version"},
        {"newer version", "{\"version\": 2, \"videoService\": {\"gameId\": \"7654321\"}}",
         "have version 2, this build reads version 1"},
        {"version whose low bits say 1",
         "{\"version\": 4294967297, \"videoService\": {\"gameId\": \"7654321\"}}",
         "have version 4294967297, this build reads version 1"},
        {"number beyond a double", "{\"version\": 1, \"localService\": {\"rewardAmount\": 1e400}}",
         "are not valid JSON (line 1, column"},
    };
    for (const Case& c : cases) {
        mark = eng::Log::count();
        AdsConfig config = AdsConfig::parse(c.text, "ads-test.json");
        expectDefaults(config, c.name);
        // Stops the test on a wrong count, because the next checks index the first line.
        ASSERT_EQ(warnings().size(), 1u) << c.name;
        EXPECT_NE(warnings()[0].find("'ads-test.json'"), std::string::npos) << warnings()[0];
        EXPECT_NE(warnings()[0].find(c.logged), std::string::npos) << warnings()[0];
    }
    mark = eng::Log::count();
    expectDefaults(AdsConfig::load("/nonexistent/ads.json"), "missing");
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_NE(warnings()[0].find("cannot be read"), std::string::npos) << warnings()[0];
}

TEST_F(AdsSettings, ABadValueFallsBackAloneAndTheRestIsRead) {
    // Mixes good and bad values in each section. The probability of 1 is the top of its range and
    // is kept, and so is the interval of 30.
    AdsConfig c = AdsConfig::parse(R"({
        "version": 1,
        "front": {"interstitialUnit": "net/inter", "rewardedUnit": ""},
        "videoService": {"gameId": "12ab567", "rewardPlacement": "BigReward"},
        "localService": {"loadDelaySeconds": -1, "failureProbability": 1,
                         "rewardAmount": 1e300, "interstitialMinIntervalSeconds": 30,
                         "interstitialStartDelaySeconds": -5,
                         "placements": {"BigReward": "banner"}}
    })",
                                   "ads-test.json");
    EXPECT_EQ(c.front.interstitialUnit, "net/inter");
    EXPECT_EQ(c.front.rewardedUnit, AdsConfig{}.front.rewardedUnit);
    EXPECT_EQ(c.video.gameId, AdsConfig{}.video.gameId);
    EXPECT_EQ(c.video.rewardPlacement, "BigReward");
    EXPECT_EQ(c.local.loadDelaySeconds, 1.5);
    EXPECT_EQ(c.local.failureProbability, 1);
    // One bad kind sends the whole map back to the defaults, not just its own entry.
    EXPECT_EQ(c.local.placements, AdsConfig{}.local.placements);
    // Unlike 1e400, 1e300 is a valid double, so the file is read and only this value fails its
    // range of 0 to 1000000000.
    EXPECT_EQ(c.local.rewardAmount, 10);
    EXPECT_EQ(c.local.interstitialMinIntervalSeconds, 30);
    EXPECT_EQ(c.local.interstitialStartDelaySeconds, 90);
    // Six bad values give six lines, in the order the values have in the text. The checks below
    // rely on that order.
    const auto w = warnings();
    ASSERT_EQ(w.size(), 6u);
    EXPECT_NE(w[0].find("'front.rewardedUnit' must be a non-empty text"), std::string::npos);
    EXPECT_NE(w[1].find("'videoService.gameId' must be a text of seven decimal digits; using "
                        "'4827561'"),
              std::string::npos)
        << w[1];
    EXPECT_NE(w[2].find("'localService.loadDelaySeconds' must be a number from 0 to 60; using 1.5"),
              std::string::npos)
        << w[2];
    EXPECT_NE(w[3].find("'localService.rewardAmount' must be a number from 0 to 1000000000"),
              std::string::npos)
        << w[3];
    EXPECT_NE(w[4].find("'localService.interstitialStartDelaySeconds' must be a number from 0 to "
                        "86400; using 90"),
              std::string::npos)
        << w[4];
    EXPECT_NE(w[5].find("'localService.placements'"), std::string::npos) << w[5];
}

}  // namespace
