/*
 * Checks how data files are read: which files the opener accepts, how a parse failure is reported
 * and which numbers pass. The opener's cases come from a shared helper, while the JSON tests walk
 * tables of their own. parseJson returns a document that tests false on failure and carries the
 * error text; jsonInteger and jsonNumber return an empty optional for a value they refuse.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/DataFile.hpp"
#include "engine/DataJson.hpp"
#include "support/DataFileCases.hpp"
#include "support/TempDir.hpp"

namespace eng {
namespace {

namespace fs = std::filesystem;

// The engine's own opener, which asks the file system before it opens.
TEST(DataFileTest, ReadsOnlyRegularFilesOfAtMostTheCap) {
    hf::test::TempDir dir("hf-datafile-");
    hf::test::expectOnlyRegularFilesOfAtMostTheCap(dir.path);
}

TEST(DataJson, EveryParserFaultIsAnErrorWithItsPlace) {
    struct Case {
        const char* text;
        const char* error;  // a part of it; empty when the text parses
    };
    const Case cases[] = {
        {"{\"a\": [1, 2]}", ""},
        {"{\"a\":\n 1e400}", "line 2, column 6: number overflow parsing '1e400'"},
        {"[-1e400]", "line 1, column 7: number overflow parsing '-1e400'"},
        {"{\"a\": oops}", "line 1, column 7: syntax error while parsing value"},
        {"{\"a\": 1", "line 1, column 8: syntax error while parsing object"},
        {"", "line 1, column 1: syntax error while parsing value"},
    };
    for (const Case& c : cases) {
        JsonDocument d = parseJson(c.text);
        if (*c.error == '\0') {
            EXPECT_TRUE(d) << c.text << ": " << d.error;
        } else {
            EXPECT_FALSE(d) << c.text;
            EXPECT_NE(d.error.find(c.error), std::string::npos) << c.text << ": " << d.error;
        }
    }
}

// The reader for numbers in data files: whole values only, no wrapping, nothing non-finite.
TEST(DataJson, NumbersAreReadWholeWithinTheirRange) {
    struct Case {
        const char* json;
        std::optional<long long> integer;  // within [-5, 4294967297]
        std::optional<double> number;      // within [-1000, 1000]
    };
    // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits; 18446744073709551615 is 2^64 -
    // 1 and would become -1 as a signed 64-bit value. Both 1 and -1 lie within the integer range,
    // so a range check after wrapping would let them pass.
    const Case cases[] = {
        {"3", 3, 3},
        {"-5", -5, -5},
        {"4294967297", 4294967297, std::nullopt},
        {"4294967298", std::nullopt, std::nullopt},
        {"18446744073709551615", std::nullopt, std::nullopt},
        {"-6", std::nullopt, -6},
        {"2.5", std::nullopt, 2.5},
        {"1e39", std::nullopt, std::nullopt},
        {"\"3\"", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        nlohmann::json v = nlohmann::json::parse(c.json);
        EXPECT_EQ(jsonInteger(v, -5, 4294967297), c.integer) << c.json;
        EXPECT_EQ(jsonNumber(v, -1000, 1000), c.number) << c.json;
    }
    EXPECT_EQ(integerWanted(1, 10), "an integer from 1 to 10");
    EXPECT_EQ(numberWanted(-1000, 0.5), "a number from -1000 to 0.5");
}

}  // namespace
}  // namespace eng
