/*
 * Checks translated texts at three levels: the shipped table, small tables built from JSON inside
 * the tests, and the shared table that tr, trCount and countInWord read. Loading reports its
 * findings to the log and lookups fall back instead of failing, so the tests compare both the text
 * returned and the log lines written. Those lines are found by the source name given to each
 * table, which is why the fixtures have names of their own. The last fixture points the data
 * folder elsewhere and resets the shared table on the way in and out, since that table outlives a
 * single test.
 */
#include "game/frontend/Translations.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "content/countin/CountInWord.hpp"
#include "engine/Log.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {
namespace {

// Language numbers in the order the lookups take them. Russian is 0 and also the fallback: a
// number outside 0 to 4 is read as Russian.
constexpr int kRu = 0, kEn = 1, kDe = 2, kFr = 3, kEs = 4;

// Searches everything logged so far, as these tests do not empty the log between them. An expected
// count of 1 therefore holds only if the searched text names a source that no other test uses. A
// line that holds the text twice still counts once.
size_t linesContaining(std::string_view text) {
    const auto& lines = eng::Log::lines();
    return size_t(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(text) != std::string::npos;
    }));
}

// Lowers byte by byte, which suits the plain letters of store keys.
std::string lowered(std::string_view key) {
    std::string out(key);
    // The cast matters because tolower is undefined for a negative char.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Every "{name}" in the text, name in lower case letters and underscores.
std::set<std::string> placeholders(const std::string& text) {
    // A set drops order and repeats, so a translation may move a placeholder or use it twice and
    // still match the English.
    std::set<std::string> found;
    // The search resumes one past the last brace, not past the last name, so "{{n}" still yields
    // "{n}". For "{n}/{max}" the result is "{n}" and "{max}".
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        size_t close = open + 1;
        while (close < text.size() &&
               (std::islower(static_cast<unsigned char>(text[close])) || text[close] == '_'))
            ++close;
        // Rejects the empty "{}", a name that runs into the end of the text as in "{n", and a name
        // stopped by another character, such as a capital or a digit.
        if (close > open + 1 && close < text.size() && text[close] == '}')
            found.insert(text.substr(open, close - open + 1));
    }
    return found;
}

// The shipped table, read straight from the data folder.
struct ShippedTable : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so the file is read again every time and no
    // test sees another's table.
    Translations table = Translations::fromFile(Translations::defaultFile());

    // Every text a language gives for an id: its one string, or each of its plural forms.
    std::vector<const std::string*> forms(const std::string& id, int language) const {
        // Holds the pointers that exact() returned and copies no text, so use them only while the
        // fixture's table is alive.
        std::vector<const std::string*> out;
        for (int k = 0; k < kPluralCount; ++k)
            if (const std::string* text = table.exact(id, language, Plural(k))) out.push_back(text);
        return out;
    }
};

// Works in two passes. The first asks for the ids the game names, and the second walks the ids the
// table really holds and asks for the five languages. An id missing altogether shows up only in
// the first pass, a missing language only in the second.
TEST_F(ShippedTable, HoldsEveryIdTheGameNamesInAllFiveLanguages) {
    // Stops here if the table did not load, as one message with its source says more than a
    // failure for every id below.
    ASSERT_TRUE(table.usable()) << table.source();
    EXPECT_EQ(table.version(), Translations::kSupportedVersion);

    // Ids written out by hand; those built from keys and level numbers are appended below. A new
    // text that the game cannot do without belongs here.
    std::vector<std::string> required = {
        "countin.fight",      "fight.ko",          "fight.you_win",      "fight.player1_wins",
        "fight.player2_wins", "fight.paused",      "hint.controls",      "panel.start.dont_show",
        "panel.info.task",    "panel.pause.title", "panel.money.double", "panel.win.next",
        "panel.lose.title",   "button.restart",    "button.menu",        "ad.label",
        "ad.close",           "ad.reward_in",      "ad.watch_for_coins", "task.defeat_one",
        "task.defeat_three",  "task.defeat_gang"};
    // Boosters and weapons are named by their store keys, so a shop or panel can build the id.
    for (std::string_view key : keys::kBoosterKeys) required.push_back("booster." + lowered(key));
    // The weapon ids are built from the slot keys, so a new slot key fails this test until the
    // table has a text for it.
    for (std::string_view key : keys::kWeaponSlots) required.push_back("weapon." + lowered(key));
    for (int level = 1; level <= keys::kLevelsPerSet; ++level)
        required.push_back("level.1." + std::to_string(level) + ".title");
    // Looks only for the id itself; its languages are checked in the next loop.
    for (const std::string& id : required) EXPECT_TRUE(table.contains(id)) << id;

    for (const std::string& id : table.ids())
        for (int language = 0; language < kLanguageCount; ++language) {
            const std::string* text = table.exact(id, language);
            EXPECT_TRUE(text && !text->empty()) << id << " / " << kLanguageCodes[language];
            // A plain text has no forms to demand, so only counted ids go on to the plural check.
            if (!table.counted(id)) continue;
            // The forms differ by language: Russian needs one, few and many for whole counts,
            // while English gets by with one and other.
            for (Plural form : pluralsUsed(language))
                EXPECT_NE(table.exact(id, language, form), nullptr)
                    << id << " / " << kLanguageCodes[language] << " needs its "
                    << kPluralNames[size_t(form)] << " form";
        }
}

// Texts that show a count of something take its plural form; a plain string would read
// "1 coins" in English and get the Russian ending wrong for 1 and 2 to 4.
TEST_F(ShippedTable, EveryCountedTextGivesItsPluralForms) {
    for (const char* id : {"reward.coins_plus", "online.reward", "zombie.rules",
                           "zombie.info.coins", "zombie2p.rules", "promo.invite"})
        EXPECT_TRUE(table.counted(id)) << id;
    // The count is passed twice on purpose: countedText uses it to choose the form and leaves
    // "{n}" in place, then formatText writes the number in.
    EXPECT_EQ(formatText(table.countedText("reward.coins_plus", kEn, 1), {{"n", 1}}), "+1 coin");
    // 3 takes the few form, while 21 below goes back to the singular because it ends in 1 and is
    // not 11.
    EXPECT_EQ(formatText(table.countedText("reward.coins_plus", kRu, 3), {{"n", 3}}), "+3 монеты");
    EXPECT_EQ(formatText(table.countedText("reward.coins_plus", kRu, 21), {{"n", 21}}),
              "+21 монета");
}

// Uses the English text as the model. Every form in every language must carry the same set of
// placeholders, so a singular written as "one coin" fails when the English text it is compared
// with has "{n}".
TEST_F(ShippedTable, PhrasesAreTranslatedAndKeepTheirPlaceholders) {
    for (const std::string& id : table.ids()) {
        const std::string* english = table.exact(id, kEn);
        if (!english) continue;
        // Single words such as "Menu" or "Hammer" may rightly be spelt alike; a phrase may not.
        bool phrase = english->size() >= 12 && english->find(' ') != std::string::npos;
        // English is included so that its own plural forms are compared with its main text too;
        // the check for copied text leaves it out.
        for (int language : {kRu, kEn, kDe, kFr, kEs}) {
            const std::string* text = table.exact(id, language);
            if (!text) continue;  // an absent text is the previous test's finding
            if (phrase && language != kEn) {
                // Only the main text is compared here, not each plural form.
                EXPECT_NE(*text, *english) << id << " copied into " << language;
            }
            for (const std::string* form : forms(id, language))
                EXPECT_EQ(placeholders(*form), placeholders(*english)) << id << " / " << language;
        }
    }
}

// Checks punctuation form by form. French needs a space of some kind before "!" and "?", and
// Spanish needs as many opening marks as closing ones.
TEST_F(ShippedTable, FrenchSpacesItsMarksAndSpanishOpensThem) {
    for (const std::string& id : table.ids())
        for (size_t form = 0; form < kPluralCount; ++form) {
            const std::string* frenchForm = table.exact(id, kFr, Plural(form));
            const std::string* spanishForm = table.exact(id, kEs, Plural(form));
            // An absent form becomes an empty string, so the loop below finds no marks and the
            // form passes. The Spanish side does the same.
            const std::string fr = frenchForm ? *frenchForm : "";
            for (size_t at = fr.find_first_of("!?"); at != std::string::npos;
                 at = fr.find_first_of("!?", at + 1)) {
                // The text is UTF-8, so the three accepted spaces take one, two and three bytes
                // before the mark. The lower bound on each offset keeps the subtraction from
                // wrapping at the start of the text. In a pair such as "?!" the second mark needs
                // its own space, since the byte before it is "?".
                bool spaced = (at >= 1 && fr[at - 1] == ' ') ||
                              (at >= 2 && fr.compare(at - 2, 2, "\u00a0") == 0) ||
                              (at >= 3 && fr.compare(at - 3, 3, "\u202f") == 0);
                EXPECT_TRUE(spaced) << id << ": " << fr;
            }
            const std::string es = spanishForm ? *spanishForm : "";
            // Counts by bytes, which is sound in UTF-8: an ASCII "!" cannot occur inside a longer
            // character, and a search cannot match from the middle of "¡".
            auto count = [&](std::string_view mark) {
                size_t n = 0;
                for (size_t at = es.find(mark); at != std::string::npos; at = es.find(mark, at + 1))
                    ++n;
                return n;
            };
            // Compares totals only; where the marks stand is not checked.
            EXPECT_EQ(count("!"), count("¡")) << id << ": " << es;
            EXPECT_EQ(count("?"), count("¿")) << id << ": " << es;
        }
}

// Follows the fallback order: the language asked for, then Russian, then the id itself. It also
// checks that problems found while loading are logged with the table's source name.
TEST(TranslationLookup, FallsBackToRussianThenToTheIdAndLogsEachMissingIdOnce) {
    // The lines below are expected, so they are kept off stderr; they still reach the log, where
    // the test looks for them.
    eng::Log::setEchoToStderr(false);
    // Three ids with different gaps: one complete, one with an empty German text and no French or
    // Spanish, and one without Russian that also has a language code the table does not know.
    Translations table = Translations::fromJson(R"({"version": 1, "texts": {
        "full": {"ru": "Р", "en": "E", "de": "D", "fr": "F", "es": "S"},
        "no_german": {"ru": "Только русский", "en": "English", "de": ""},
        "no_russian": {"en": "English only", "xx": "?"}
    }})",
                                                "fixture-table");
    eng::Log::setEchoToStderr(true);
    ASSERT_TRUE(table.usable());
    // The empty German string counts as missing just like the absent languages, and the three gaps
    // share a single line.
    EXPECT_EQ(linesContaining("\"no_german\" in fixture-table has no text for de, fr, es"), 1u);
    EXPECT_EQ(linesContaining("\"no_russian\" in fixture-table has an unknown language \"xx\""),
              1u);

    struct Case {
        std::string_view id;
        int language;
        std::string_view expected;
    };
    // Languages 5 and -1 lie just outside the range and read as Russian. For "no_russian" in
    // German both steps of the fallback fail, so the id comes back.
    const Case cases[] = {
        {"full", kFr, "F"},
        {"full", kEs, "S"},
        {"full", 5, "Р"},
        {"full", -1, "Р"},
        {"no_german", kDe, "Только русский"},
        {"no_german", kEn, "English"},
        {"no_russian", kEn, "English only"},
        {"no_russian", kDe, "no_russian"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.text(c.id, c.language), c.expected) << c.id << " / " << c.language;

    eng::Log::setEchoToStderr(false);
    std::string_view shown;
    {
        std::string asked = "panel.nowhere";  // the view must outlive the caller's string
        shown = table.text(asked, kEn);
    }
    // The same missing id asked for again in another language; the count below shows that it added
    // no second line.
    EXPECT_EQ(table.text("panel.nowhere", kDe), "panel.nowhere");
    eng::Log::setEchoToStderr(true);
    EXPECT_EQ(shown, "panel.nowhere");
    EXPECT_EQ(linesContaining("no text \"panel.nowhere\" in fixture-table"), 1u);
}

// Each row is loaded as its own table and then asked for two ids. The lookups must return the ids,
// and the whole round, loading included, may add just one line to the log.
TEST(TranslationLookup, ABrokenOrMissingFileIsLoggedOnceWithWhereAndEveryIdShowsItself) {
    struct Case {
        std::string json;
        std::string expectedLine;
    };
    const Case cases[] = {
        // The column counts characters: the Cyrillic key takes four bytes but two columns.
        {"{\n  \"version\": 1,\n  \"texts\": {\"бб\": }\n}",
         "broken-1 is broken at line 3, column 19"},
        {"{\"version\": 1, \"texts\": {\"a\": {\"ru\": \"x\"}}", "broken-2 is broken at line 1"},
        {"[1, 2]", "broken-3 needs an integer \"version\" and an object \"texts\""},
        {"{\"texts\": {}}", "broken-4 needs an integer \"version\""},
        {"{\"version\": 1, \"texts\": {\"a\": {\"ru\": 1e400}}}",
         "broken-5 is broken at line 1, column 42 (number overflow parsing '1e400')"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The number comes from the row's position and must agree with the "broken-N" written in
        // its expected line, so a row inserted in the middle renumbers those after it.
        std::string source = "broken-" + std::to_string(++n);
        eng::Log::setEchoToStderr(false);
        // Taken before loading, so that the line about the fault is itself the one line allowed.
        size_t before = eng::Log::count();
        Translations table = Translations::fromJson(c.json, source);
        // "a" is present in two of the broken texts, yet nothing is kept from a table that failed
        // to load.
        EXPECT_EQ(table.text("a", kEn), "a");
        EXPECT_EQ(table.text("countin.fight", kRu), "countin.fight");
        eng::Log::setEchoToStderr(true);
        EXPECT_FALSE(table.usable()) << source;
        EXPECT_EQ(linesContaining(c.expectedLine), 1u) << c.expectedLine;
        EXPECT_EQ(eng::Log::count(), before + 1) << "one line, however many lookups";
    }

    // A file that cannot be read behaves like a broken one: the table is unusable, the ids show
    // themselves, and the log names the path.
    eng::Log::setEchoToStderr(false);
    Translations none = Translations::fromFile("/nonexistent/hingefight/translations.json");
    eng::Log::setEchoToStderr(true);
    EXPECT_FALSE(none.usable());
    EXPECT_EQ(none.text("panel.win.title", kEn), "panel.win.title");
    EXPECT_TRUE(eng::Log::contains("cannot read /nonexistent/hingefight/translations.json"));
}

// Read whole, the version is far newer than the game, and the texts it knows are still read.
TEST(TranslationLookup, AVersionBeyondThirtyTwoBitsIsNotTakenForItsLowBits) {
    // 4294967297 is 2 to the power 32 plus 1. Cut to 32 bits it would read as 1, the supported
    // version, and the line about a newer table would not be written.
    eng::Log::setEchoToStderr(false);
    Translations t = Translations::fromJson(
        "{\"version\": 4294967297, \"texts\": {\"a\": {\"ru\": \"б\", \"en\": \"b\"}}}",
        "future-table");
    eng::Log::setEchoToStderr(true);
    EXPECT_EQ(t.version(), 4294967297);
    EXPECT_EQ(t.text("a", kEn), "b");
    EXPECT_EQ(linesContaining("future-table is version 4294967297, newer than the 1"), 1u);
}

TEST(TranslationLookup, FillsNamedPlaceholders) {
    struct Case {
        std::string_view text;
        std::string_view expected;
    };
    // Numbers and strings may be mixed among the arguments, and a name may be used more than once.
    // An unclosed brace is left as ordinary text.
    const Case cases[] = {
        {"Reward in {n} s", "Reward in 5 s"},
        {"{n}/{max}", "5/10"},
        {"{n} and {n}", "5 and 5"},
        {"Stars: {stars}", "Stars: {stars}"},  // not given: kept, so the fault shows
        {"open {n", "open {n"},
        {"{zero}", "0"},
        {"", ""},
    };
    // All rows get the same three arguments, so most rows also show that unused ones do no harm.
    // The value 0 must print as "0" and not be taken for absent.
    for (const Case& c : cases)
        EXPECT_EQ(formatText(c.text, {{"n", 5}, {"max", "10"}, {"zero", 0}}), c.expected) << c.text;
}

// Compares the rule for each language at the counts where its answer changes, and checks that
// pluralsUsed agrees with pluralOf.
TEST(PluralRules, EachLanguageSortsWholeCountsAsCldrDoes) {
    using P = Plural;
    struct Case {
        int language;
        long long count;
        Plural expected;
    };
    // Russian goes by the last digits: 21 and 101 end in 1 and are One, but 11 and 111 end in 11
    // and are Many. French puts 0 with 1. French and Spanish give whole millions Many, while
    // 1000001 in French is Other again. A negative count is sorted by its size, so -3 is Few like
    // 3.
    const Case cases[] = {
        {kRu, 0, P::Many},
        {kRu, 1, P::One},
        {kRu, 2, P::Few},
        {kRu, 4, P::Few},
        {kRu, 5, P::Many},
        {kRu, 11, P::Many},
        {kRu, 12, P::Many},
        {kRu, 14, P::Many},
        {kRu, 21, P::One},
        {kRu, 22, P::Few},
        {kRu, 50, P::Many},
        {kRu, 101, P::One},
        {kRu, 111, P::Many},
        {kRu, 112, P::Many},
        {kRu, 1001, P::One},
        {kRu, -3, P::Few},
        {kEn, 0, P::Other},
        {kEn, 1, P::One},
        {kEn, 2, P::Other},
        {kEn, 21, P::Other},
        {kEn, -1, P::One},
        {kDe, 1, P::One},
        {kDe, 1000000, P::Other},
        {kFr, 0, P::One},
        {kFr, 1, P::One},
        {kFr, 2, P::Other},
        {kFr, 1000000, P::Many},
        {kFr, 3000000, P::Many},
        {kFr, 1000001, P::Other},
        {kEs, 0, P::Other},
        {kEs, 1, P::One},
        {kEs, 1000000, P::Many},
        {kEs, 1500, P::Other},
        {7, 3, P::Few},             // outside 0..4 reads as Russian, as the lookup does
        {kRu, LLONG_MIN, P::Many},  // 9223372036854775808: its sign alone must not overflow
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pluralOf(c.count, c.language), c.expected) << c.language << " / " << c.count;
        // If pluralOf could return a form that pluralsUsed leaves out, the check of the shipped
        // table would not demand that form.
        std::vector<Plural> used = pluralsUsed(c.language);
        EXPECT_NE(std::find(used.begin(), used.end(), c.expected), used.end())
            << "the category is among those the table must give";
    }
}

TEST(TranslationLookup, ACountedTextPicksItsFormAndFallsBackToOtherThenToRussian) {
    eng::Log::setEchoToStderr(false);
    // The raw string needs its own delimiter because the French text ends in a bracket and a
    // quote, which would close a plain raw string early.
    Translations table = Translations::fromJson(R"json({"version": 1, "texts": {
        "coins": {
            "ru": {"one": "{n} монета", "few": "{n} монеты", "many": "{n} монет",
                   "other": "{n} монеты"},
            "en": {"one": "{n} coin", "other": "{n} coins"},
            "de": {"other": "{n} Münzen", "two": "zwei", "lots": "?"},
            "fr": "{n} pièce(s)"
        },
        "plain": {"ru": "Р", "en": "E", "de": "D", "fr": "F", "es": "S"}
    }})json",
                                                "counted-table");
    eng::Log::setEchoToStderr(true);
    ASSERT_TRUE(table.usable());
    // One language with forms is enough to make the id counted, although French gives a single
    // string here.
    EXPECT_TRUE(table.counted("coins"));
    EXPECT_FALSE(table.counted("plain"));
    // Each gap or unneeded form in German gets its own line, and loading goes on to keep the forms
    // it can use.
    EXPECT_EQ(linesContaining("\"coins\" in counted-table for de lacks the form one"), 1u);
    EXPECT_EQ(linesContaining("\"coins\" in counted-table for de has a form \"two\""), 1u);
    EXPECT_EQ(linesContaining("\"coins\" in counted-table for de has a form \"lots\""), 1u);
    EXPECT_EQ(linesContaining("\"coins\" in counted-table has no text for es"), 1u);

    struct Case {
        std::string_view id;
        int language;
        long long count;
        std::string_view expected;
    };
    // Spanish has no text, so the form is chosen by Russian's rule and not by its own. Spanish
    // would sort 5 as Other, and Russian's other form is "{n} монеты"; the expected "{n} монет"
    // shows that Many was chosen.
    const Case cases[] = {
        {"coins", kRu, 1, "{n} монета"},
        {"coins", kRu, 3, "{n} монеты"},
        {"coins", kRu, 25, "{n} монет"},
        {"coins", kEn, 1, "{n} coin"},
        {"coins", kEn, 0, "{n} coins"},
        {"coins", kDe, 1, "{n} Münzen"},    // lacks one: other
        {"coins", kFr, 1, "{n} pièce(s)"},  // one string, any n
        {"coins", kEs, 2, "{n} монеты"},
        {"coins", kEs, 5, "{n} монет"},  // Russian's form
        {"plain", kEn, 1, "E"},
        {"nowhere", kEn, 1, "nowhere"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.countedText(c.id, c.language, c.count), c.expected)
            << c.id << " / " << c.language << " / " << c.count;
    EXPECT_EQ(table.text("coins", kEn), "{n} coins") << "uncounted, a counted text is its other";
    EXPECT_EQ(*table.exact("coins", kRu, Plural::Few), "{n} монеты");
    // exact() reports just what the table holds: English gives no few form, so the answer is null
    // where countedText would fall back.
    EXPECT_EQ(table.exact("coins", kEn, Plural::Few), nullptr);
}

// A data folder of its own, chosen through HINGEFIGHT_DATA; the shared table is put back after.
struct OwnDataFolder : ::testing::Test {
    // The process number keeps test programs running at the same time out of each other's folders.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("hf-i18n-" + std::to_string(::getpid()));

    // The order matters. The file must be complete before anything loads it, and the stream is a
    // temporary that closes at the end of its statement. The reset comes last, so the next lookup
    // loads from the new folder.
    void SetUp() override {
        std::filesystem::create_directories(dir);
        std::ofstream(dir / Translations::kFileName) << R"({"version": 1, "texts": {
            "countin.fight": {"ru": "ru-word", "en": "en-word", "de": "de-word",
                              "fr": "fr-word", "es": "es-word"}}})";
        ::setenv("HINGEFIGHT_DATA", dir.c_str(), 1);
        Translations::resetShared();
    }
    void TearDown() override {
        ::unsetenv("HINGEFIGHT_DATA");
        // Done after the variable is unset, so that later tests load the shipped table again and
        // not this folder's.
        Translations::resetShared();
        std::filesystem::remove_all(dir);
    }
};

TEST_F(OwnDataFolder, TrCountFillsTheCountIntoItsFormAndKeepsOtherArguments) {
    // Replaces the file SetUp wrote. The shared table has to be reset again afterwards for the new
    // texts to be read.
    std::ofstream(dir / Translations::kFileName) << R"({"version": 1, "texts": {
        "won": {"en": {"one": "{who} won {n} coin", "other": "{who} won {n} coins"},
                "ru": {"one": "{who}: {n} монета", "few": "{who}: {n} монеты",
                       "many": "{who}: {n} монет", "other": "{who}: {n} монеты"}}}})";
    Translations::resetShared();
    EXPECT_EQ(trCount("won", kEn, 1, {{"who", "Ann"}}), "Ann won 1 coin");
    // Placeholders are filled in one pass, so a name that looks like "{n}" stays as typed while
    // the real "{n}" becomes 500.
    EXPECT_EQ(trCount("won", kEn, 500, {{"who", "{n}"}}), "{n} won 500 coins")
        << "a value is shown as given, not filled again";
    // With no store the language is Russian, and 22 takes the few form.
    EXPECT_EQ(trCount("won", nullptr, 22, {{"who", "Аня"}}), "Аня: 22 монеты");
}

TEST_F(OwnDataFolder, TheCountInWordAndTrReadTheSharedTable) {
    // The default path follows the environment variable, which is what lets this fixture redirect
    // the shared table.
    EXPECT_EQ(Translations::defaultFile(), dir / Translations::kFileName);
    EXPECT_EQ(content::countInWord(kDe), "de-word");
    EXPECT_EQ(content::countInWord(kEs), "es-word");
    EXPECT_EQ(content::countInWord(nullptr), "ru-word") << "no store reads as a fresh install";
    EXPECT_EQ(tr("countin.fight", kFr), "fr-word");
}

}  // namespace
}  // namespace hf
