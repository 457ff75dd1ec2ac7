#pragma once
#include <array>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng {
class ProgressStore;
}

namespace hf {

// Language indexes as stored under "language": 0 Russian (the default), 1 English, 2 German,
// 3 French, 4 Spanish. The codes name the columns of data/translations.json.
inline constexpr int kLanguageCount = 5;
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageCodes = {"ru", "en", "de",
                                                                                "fr", "es"};

// The language stored under "language"; 0 (Russian) without a store, as on a fresh install.
int storedLanguage(const eng::ProgressStore* store);

// CLDR's plural categories, in CLDR's order. A counted text gives one form per category its
// language uses; zero and two are named only so that a table writing them is warned about.
enum class Plural { Zero, One, Two, Few, Many, Other };
inline constexpr int kPluralCount = 6;
inline constexpr std::array<std::string_view, kPluralCount> kPluralNames = {
    "zero", "one", "two", "few", "many", "other"};

// The category a whole count takes in a language, by CLDR's integer rules (the sign is ignored):
// ru one 1, 21, 101 / few 2-4, 22-24 / many 0, 5-20, 25-30; en and de one 1 / other; fr one 0
// and 1 / many 1 000 000, 2 000 000 / other; es one 1 / many as fr / other. An index outside
// 0..4 counts as Russian, as the lookup does.
Plural pluralOf(long long count, int language);
// The categories a language's whole counts reach, "other" always among them: the forms a counted
// text must give in that language.
std::vector<Plural> pluralsUsed(int language);

// One "{name}" placeholder and what replaces it.
struct TextArg {
    TextArg(std::string_view name, std::string value) : name(name), value(std::move(value)) {}
    TextArg(std::string_view name, const char* value) : name(name), value(value) {}
    TextArg(std::string_view name, int value) : name(name), value(std::to_string(value)) {}
    TextArg(std::string_view name, long long value) : name(name), value(std::to_string(value)) {}
    std::string_view name;
    std::string value;
};
using TextArgs = std::initializer_list<TextArg>;

// Replaces every "{name}" whose name is among `args`; any other brace text is kept as written, so
// a forgotten argument shows up on screen instead of vanishing.
std::string formatText(std::string_view text, TextArgs args);

// The table of every text the player sees, by id ("panel.pause.title") and language index.
//
// A text missing in a language shows the Russian one, and an id missing altogether shows the id
// itself, with one log line per id. A counted text ("+{n} coins") gives an object of forms by
// plural category in place of a language's string, {"one": "+{n} coin", "other": "+{n} coins"};
// a form it lacks shows its "other" form, and the load logs the forms a language needs and lacks. A
// file that cannot be read or parsed is logged once, with the position of the fault, and the table
// then answers every id with the id: the game stays playable, only in ids.
class Translations {
  public:
    static constexpr int kSupportedVersion = 1;
    static constexpr std::string_view kFileName = "translations.json";

    // $HINGEFIGHT_DATA/translations.json when that variable is set, else the source tree's data/.
    static std::filesystem::path defaultFile();

    static Translations fromFile(const std::filesystem::path& file);
    // `source` names the text in log lines (a file name, or what a test calls it).
    static Translations fromJson(std::string_view json, std::string source);

    // The table the game uses, read from defaultFile() on first use and kept for the process.
    static const Translations& shared();
    // Replaces the shared table at once, or makes the next shared() read defaultFile() again.
    // Views handed out by the previous table must not be kept across either call.
    static void useFile(const std::filesystem::path& file);
    static void resetShared();

    // The text for `id` in `language` with the fallbacks above; an index outside 0..4 reads as
    // Russian. The view stays valid as long as this table lives.
    // A counted text answers with its "other" form.
    std::string_view text(std::string_view id, int language) const;
    // The form `count` takes in `language` (pluralOf), with the same fallbacks: the language's
    // "other" form, then Russian's form for the count, then the id. A text with one string for a
    // language serves every count there.
    std::string_view countedText(std::string_view id, int language, long long count) const;
    // The text exactly as the file gives it, without fallbacks; null when absent or empty. The
    // form of a counted text, or a plain text's string asked for as Plural::Other.
    const std::string* exact(std::string_view id, int language, Plural form = Plural::Other) const;
    bool contains(std::string_view id) const { return entries_.contains(id); }
    // True when some language of the text gives forms by plural category.
    bool counted(std::string_view id) const;
    std::vector<std::string> ids() const;

    // False when the file was missing or broken.
    bool usable() const { return usable_; }
    long long version() const { return version_; }
    const std::string& source() const { return source_; }

  private:
    // A plain text is kept as its Other form, so every lookup reads one shape.
    using Forms = std::array<std::string, kPluralCount>;
    struct Entry {
        std::array<Forms, kLanguageCount> languages;
        bool counted = false;
    };
    bool read(std::string_view json);
    void readEntry(const std::string& id, const nlohmann::json& value);
    bool readForms(const std::string& id, std::string_view code, const nlohmann::json& value,
                   int language, Entry& entry) const;
    const std::string* form(const Entry& entry, int language, Plural category) const;
    std::string_view missing(std::string_view id) const;

    std::string source_;
    bool usable_ = false;
    long long version_ = 0;
    std::map<std::string, Entry, std::less<>> entries_;
    // Ids asked for but absent: logged once each, and the storage the returned views point into.
    mutable std::set<std::string, std::less<>> missing_;
};

// The shared table's text, with placeholders filled.
std::string tr(std::string_view id, int language, TextArgs args = {});
// The same in the language stored under "language".
std::string tr(std::string_view id, const eng::ProgressStore* store, TextArgs args = {});

// The form of a counted text for `count`, with "{n}" filled with the count and the other
// placeholders from `args`: trCount("reward.coins_plus", 1, 1) is "+1 coin".
std::string trCount(std::string_view id, int language, long long count, TextArgs args = {});
std::string trCount(std::string_view id, const eng::ProgressStore* store, long long count,
                    TextArgs args = {});

}  // namespace hf
