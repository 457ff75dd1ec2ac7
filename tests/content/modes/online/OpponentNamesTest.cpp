/*
 * Reads the opponents' name table from the shipped file, from JSON with some bad entries and from
 * files that can't be used, and checks both the names kept and the log lines written. The log is
 * shared state: logged() hands over the lines since it was last asked, so each check sees only
 * what the step before it wrote.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/modes/online/OpponentNames.hpp"
#include "engine/Log.hpp"

namespace content {
namespace {

class OpponentNamesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The complaints provoked here stay off stderr, and taking the lines once drops whatever
        // was logged earlier.
        eng::Log::setEchoToStderr(false);
        eng::Log::takeSinceMark();
    }
    void TearDown() override { eng::Log::setEchoToStderr(true); }
    // Taking the lines moves the mark, so a second call returns only newer ones; a test that needs
    // them twice keeps the string.
    static std::string logged() {
        std::string all;
        for (const auto& l : eng::Log::takeSinceMark()) all += l + "\n";
        return all;
    }
};

// The letters are strings because most take several bytes in UTF-8, which a search for a single
// char could not match.
bool holdsAny(const std::string& name, std::initializer_list<const char*> letters) {
    for (const char* l : letters)
        if (name.find(l) != std::string::npos) return true;
    return false;
}

TEST_F(OpponentNamesTest, TheShippedTableGivesOver120DistinctNamesInAllFiveAlphabets) {
    OpponentNames table = OpponentNames::fromFile(OpponentNames::defaultFile());
    EXPECT_EQ(logged(), "");
    EXPECT_EQ(table.skipped, 0);
    EXPECT_GE(table.names.size(), 120u);
    std::set<std::string> distinct(table.names.begin(), table.names.end());
    EXPECT_EQ(distinct.size(), table.names.size()) << "no name twice";
    // Each language's own letters turn up: Cyrillic, the German umlauts, the French accents and
    // ligature, the Spanish tilde.
    int cyrillic = 0, german = 0, french = 0, spanish = 0;
    for (const std::string& n : table.names) {
        // Each call adds 0 or 1, so a name counts once for an alphabet however many of its letters
        // it holds.
        cyrillic += holdsAny(n, {"а", "е", "о", "К", "Б", "ё"});
        german += holdsAny(n, {"ä", "ö", "ü", "ß"});
        french += holdsAny(n, {"é", "è", "ê", "â", "ç", "œ", "É"});
        spanish += holdsAny(n, {"ñ", "Ñ", "á", "í", "ó", "ú"});
    }
    EXPECT_GE(cyrillic, 20);
    EXPECT_GE(german, 20);
    EXPECT_GE(french, 15);
    EXPECT_GE(spanish, 15);
    EXPECT_EQ(OpponentNames::shared(), table.names);
}

TEST_F(OpponentNamesTest, BadEntriesAreSkippedWithTheirPlaceAndBadFilesGiveNone) {
    // Refused under "ru" are an empty text, a number, a leading space and a name of 27 letters;
    // "en" is no list, one "de" name holds a tab, and "xx" is no known language. Seven places are
    // logged, yet skipped comes to 6.
    OpponentNames mixed = OpponentNames::fromJson(R"({"version": 1, "names": {
        "ru": ["Пельмень", "", 7, " Пробел", "ДлинноеИмяБольшеШестнадцати"],
        "en": "Bob", "de": ["Knödel", "Tab\tbed"], "xx": ["Nobody"]}})",
                                                  "test");
    EXPECT_EQ(mixed.names, (std::vector<std::string>{"Пельмень", "Knödel"}));
    EXPECT_EQ(mixed.skipped, 6);
    std::string lines = logged();
    for (const char* place : {"names.ru[1]", "names.ru[2]", "names.ru[3]", "names.ru[4]",
                              "names.en", "names.de[1]", "names.xx"})
        EXPECT_NE(lines.find(place), std::string::npos) << place << "\n" << lines;

    // 4294967297 is 2^32 + 1, which would turn into a valid version 1 if it were cut to 32 bits
    // before the comparison.
    const char* broken[] = {
        "",
        "{\"version\": 1, \"names\": ",
        "{\"version\": 2, \"names\": {\"en\": [\"A\"]}}",
        "{\"version\": 4294967297, \"names\": {\"en\": [\"A\"]}}",
        "{\"names\": {\"en\": [\"A\"]}}",
        "{\"version\": 1, \"names\": [\"A\"]}",
        "{\"version\": 1, \"names\": {}}",
        "[1, 2]",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(OpponentNames::fromJson(text, "broken.json").names.empty());
        EXPECT_NE(logged().find("broken.json"), std::string::npos) << "the file is named";
    }
    EXPECT_TRUE(OpponentNames::fromFile("/no/such/opponent_names.json").names.empty());
    EXPECT_NE(logged().find("can't read /no/such/opponent_names.json"), std::string::npos);
}

}  // namespace
}  // namespace content
