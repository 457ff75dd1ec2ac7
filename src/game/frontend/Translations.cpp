/*
 * Loads the text table from JSON and answers lookups by id, language and plural category. Loading
 * runs through read, which hands each entry to readEntry and, for counted texts, readForms; a bad
 * entry is warned about and skipped, while a bad file leaves the table unusable but still able to
 * answer. Lookups fall back from the asked language to Russian and then to the id. The free
 * functions tr and trCount query the shared table and fill the placeholders in what it returns.
 */
#include "game/frontend/Translations.hpp"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>

#include "engine/DataFile.hpp"
#include "engine/DataJson.hpp"
#include "engine/DataRoot.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {
namespace {

using nlohmann::json;

// Built by appending: GCC 12 warns wrongly (-Wrestrict) about a literal + string at -O2.
std::string inQuotes(std::string_view id) {
    std::string quoted(1, '"');
    quoted.append(id).push_back('"');
    return quoted;
}

// The one slot behind shared, useFile and resetShared. Empty means that the next shared() loads
// the default file.
std::unique_ptr<Translations>& sharedSlot() {
    static std::unique_ptr<Translations> table;
    return table;
}

// The fill behind formatText, over any run of arguments.
std::string fillPlaceholders(std::string_view text, std::span<const TextArg> args) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            size_t close = text.find('}', i + 1);
            if (close != std::string_view::npos) {
                std::string_view name = text.substr(i + 1, close - i - 1);
                // The first argument with the name wins when two share it.
                auto arg = std::find_if(args.begin(), args.end(),
                                        [&](const TextArg& a) { return a.name == name; });
                if (arg != args.end()) {
                    out += arg->value;
                    // Scanning resumes after the closing brace in the template, so an inserted
                    // value is never searched for placeholders itself.
                    i = close + 1;
                    continue;
                }
            }
        }
        // An unmatched brace is copied alone and the scan moves on by one character, so a later
        // placeholder still gets its turn: in "{a{n}" the first try reads the name "a{n" and
        // fails, and the second finds "n".
        out += text[i++];
    }
    return out;
}

}  // namespace

int storedLanguage(const eng::ProgressStore* store) {
    return store ? store->getInt(keys::kLanguage) : 0;
}

Plural pluralOf(long long count, int language) {
    // Unsigned, so that the smallest long long has a magnitude too.
    unsigned long long n = count < 0 ? 0ull - static_cast<unsigned long long>(count)
                                     : static_cast<unsigned long long>(count);
    // Zero is a multiple of a million too and has to be excluded by hand.
    const bool million = n != 0 && n % 1000000 == 0;
    switch (language) {
        case 1:  // English
        case 2:  // German
            return n == 1 ? Plural::One : Plural::Other;
        case 3:  // French: "0 pièce", and "1 000 000 de pièces"
            if (n <= 1) return Plural::One;
            return million ? Plural::Many : Plural::Other;
        case 4:  // Spanish: "1 000 000 de monedas"
            if (n == 1) return Plural::One;
            return million ? Plural::Many : Plural::Other;
        default: {  // Russian; whole numbers never reach its "other", which is for fractions
            // The last two digits decide the exceptions: 111 ends in 1 but also in 11, so it is
            // Many, and 112 is Many through the 12 to 14 range, while 122 is Few.
            const unsigned long long last = n % 10, lastTwo = n % 100;
            if (last == 1 && lastTwo != 11) return Plural::One;
            if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return Plural::Few;
            return Plural::Many;
        }
    }
}

// Must cover each category pluralOf can return for the language, because readForms ignores a form
// that is not listed here. Russian lists Other although pluralOf never returns it there: it serves
// text() and stands in for an empty form.
std::vector<Plural> pluralsUsed(int language) {
    switch (language) {
        case 1:
        case 2:
            return {Plural::One, Plural::Other};
        case 3:
        case 4:
            return {Plural::One, Plural::Many, Plural::Other};
        default:
            return {Plural::One, Plural::Few, Plural::Many, Plural::Other};
    }
}

std::string formatText(std::string_view text, TextArgs args) {
    return fillPlaceholders(text, std::span<const TextArg>(args.begin(), args.size()));
}

std::filesystem::path Translations::defaultFile() {
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("HINGEFIGHT_DATA"); dir && *dir)
        return std::filesystem::path(dir) / kFileName;
    return eng::DataRoot::get() / kFileName;
}

Translations Translations::fromFile(const std::filesystem::path& file) {
    eng::DataFileText content = eng::readDataFile(file);
    if (!content) {
        // The empty table keeps usable_ at its default false, which also keeps missing() from
        // logging every id after this one error.
        Translations none;
        none.source_ = file.string();
        eng::Log::error("Translations: cannot read " + none.source_ + " (" + content.error +
                        "); every text shows its id");
        return none;
    }
    return fromJson(content.text, file.string());
}

Translations Translations::fromJson(std::string_view json, std::string source) {
    Translations table;
    // Set before read, whose log lines name the source.
    table.source_ = std::move(source);
    table.usable_ = table.read(json);
    return table;
}

bool Translations::read(std::string_view text) {
    eng::JsonDocument parsed = eng::parseJson(text);
    if (!parsed) {
        eng::Log::error("Translations: " + source_ + " is broken at line " +
                        std::to_string(parsed.line) + ", column " + std::to_string(parsed.column) +
                        " (" + parsed.reason + "); every text shows its id");
        return false;
    }
    const json& doc = parsed.doc;
    auto version = doc.find("version"), texts = doc.find("texts");
    if (version == doc.end() || !version->is_number_integer() || texts == doc.end() ||
        !texts->is_object()) {
        eng::Log::error("Translations: " + source_ +
                        " needs an integer \"version\" and an object \"texts\"; every text "
                        "shows its id");
        return false;
    }
    // Read whole, so that 4294967297 counts as the far newer version it is, not as version 1.
    std::optional<long long> exact = eng::jsonInteger(*version, LLONG_MIN, LLONG_MAX);
    // When the number does not fit a long long, the largest value stands in, so the comparison
    // below still sees a newer version.
    version_ = exact ? *exact : LLONG_MAX;
    if (version_ > kSupportedVersion)
        eng::Log::warn("Translations: " + source_ + " is version " + version->dump() +
                       ", newer than the " + std::to_string(kSupportedVersion) +
                       " this game reads; reading the texts it understands");
    // A newer version or a faulty entry does not fail the load; each entry is judged on its own.
    for (const auto& [id, value] : texts->items()) readEntry(id, value);
    return true;
}

void Translations::readEntry(const std::string& id, const json& value) {
    if (!value.is_object()) {
        eng::Log::warn("Translations: " + inQuotes(id) + " in " + source_ +
                       " is not an object of texts by language; skipped");
        return;
    }
    Entry entry;
    std::string absent;
    for (size_t k = 0; k < kLanguageCodes.size(); ++k) {
        auto it = value.find(kLanguageCodes[k]);
        bool given = false;
        if (it != value.end() && it->is_string()) {
            // The other slots stay empty, so form() falls through to this string whatever the
            // count.
            entry.languages[k][size_t(Plural::Other)] = it->get<std::string>();
            // An empty string counts as no text, just as the lookups treat it.
            given = !it->get_ref<const std::string&>().empty();
        } else if (it != value.end() && it->is_object()) {
            given = readForms(id, kLanguageCodes[k], *it, int(k), entry);
        }
        if (!given) absent += (absent.empty() ? "" : ", ") + std::string(kLanguageCodes[k]);
    }
    for (const auto& [code, text] : value.items())
        if (std::find(kLanguageCodes.begin(), kLanguageCodes.end(), code) == kLanguageCodes.end())
            eng::Log::warn("Translations: " + inQuotes(id) + " in " + source_ +
                           " has an unknown language \"" + code + "\"; ignored");
    // Russian is the first language code, so the list starts with "ru" exactly when Russian itself
    // is absent, and then there is nothing left to fall back on but the id.
    if (!absent.empty())
        eng::Log::warn("Translations: " + inQuotes(id) + " in " + source_ + " has no text for " +
                       absent +
                       (absent.starts_with("ru") ? "; the id is shown there"
                                                 : "; the Russian text is shown there"));
    entries_[id] = std::move(entry);
}

// Reads one language's forms of a counted text; false when it gives none.
bool Translations::readForms(const std::string& id, std::string_view code, const json& value,
                             int language, Entry& entry) const {
    const std::vector<Plural> used = pluralsUsed(language);
    const std::string where = inQuotes(id) + " in " + source_ + " for " + std::string(code);
    Forms& forms = entry.languages[size_t(language)];
    bool any = false;
    for (const auto& [name, text] : value.items()) {
        auto known = std::find(kPluralNames.begin(), kPluralNames.end(), name);
        // Relies on kPluralNames and Plural having the same order. An unknown name gives 6, one
        // past the last category, so the test on known has to come first below, before the value
        // is used as an index.
        auto category = Plural(known - kPluralNames.begin());
        if (known == kPluralNames.end() || !text.is_string() ||
            std::find(used.begin(), used.end(), category) == used.end()) {
            eng::Log::warn("Translations: " + where + " has a form \"" + name +
                           "\" that is not a text of a plural category the language uses; "
                           "ignored");
            continue;
        }
        forms[size_t(category)] = text.get<std::string>();
        any = any || !forms[size_t(category)].empty();
    }
    // Set for any object, even one whose forms were all ignored or empty.
    entry.counted = true;
    std::string lacking;
    for (Plural category : used)
        if (forms[size_t(category)].empty())
            lacking += (lacking.empty() ? "" : ", ") + std::string(kPluralNames[size_t(category)]);
    // With no usable form at all, this stays quiet and readEntry reports the whole language as
    // absent instead.
    if (any && !lacking.empty())
        eng::Log::warn("Translations: " + where + " lacks the form " + lacking +
                       "; those counts show its \"other\" form, or the Russian text without "
                       "one");
    return any;
}

// Remembers the id and returns a view of the stored copy, because the caller's own string may be
// gone before the view is used. Set nodes do not move as more ids are added, so earlier views stay
// valid.
std::string_view Translations::missing(std::string_view id) const {
    auto [it, first] = missing_.emplace(id);
    if (first && usable_)
        eng::Log::warn("Translations: no text " + inQuotes(id) + " in " + source_ +
                       "; the id is shown");
    return *it;
}

// Tries the category itself, then Other, within one language; null tells the caller to go on to
// Russian.
const std::string* Translations::form(const Entry& entry, int language, Plural category) const {
    const Forms& forms = entry.languages[size_t(language)];
    if (!forms[size_t(category)].empty()) return &forms[size_t(category)];
    if (!forms[size_t(Plural::Other)].empty()) return &forms[size_t(Plural::Other)];
    return nullptr;
}

std::string_view Translations::text(std::string_view id, int language) const {
    auto it = entries_.find(id);
    if (it == entries_.end()) return missing(id);
    if (language < 0 || language >= kLanguageCount) language = 0;
    if (const std::string* found = form(it->second, language, Plural::Other)) return *found;
    if (const std::string* russian = form(it->second, 0, Plural::Other)) return *russian;
    // The map's own key is returned, not the parameter, so the view lasts as long as the table.
    return it->first;
}

std::string_view Translations::countedText(std::string_view id, int language,
                                           long long count) const {
    auto it = entries_.find(id);
    if (it == entries_.end()) return missing(id);
    if (language < 0 || language >= kLanguageCount) language = 0;
    if (const std::string* found = form(it->second, language, pluralOf(count, language)))
        return *found;
    // The category is worked out again by Russian rules, since the languages disagree: if English
    // gives only "one", a count of 5 finds no Other there and then takes Russian's Many.
    if (const std::string* russian = form(it->second, 0, pluralOf(count, 0))) return *russian;
    return it->first;
}

// Unlike text(), an index out of range gives null instead of Russian, and an unknown id is neither
// logged nor remembered.
const std::string* Translations::exact(std::string_view id, int language, Plural category) const {
    auto it = entries_.find(id);
    if (it == entries_.end() || language < 0 || language >= kLanguageCount) return nullptr;
    const std::string& text = it->second.languages[size_t(language)][size_t(category)];
    return text.empty() ? nullptr : &text;
}

bool Translations::counted(std::string_view id) const {
    auto it = entries_.find(id);
    return it != entries_.end() && it->second.counted;
}

// The ids come out sorted, as the map is ordered by key.
std::vector<std::string> Translations::ids() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [id, entry] : entries_) out.push_back(id);
    return out;
}

const Translations& Translations::shared() {
    auto& table = sharedSlot();
    // A table that failed to load is kept as well, so the file is not tried again until useFile or
    // resetShared is called.
    if (!table) table = std::make_unique<Translations>(fromFile(defaultFile()));
    return *table;
}

void Translations::useFile(const std::filesystem::path& file) {
    // The new table is loaded in full before the assignment destroys the old one.
    sharedSlot() = std::make_unique<Translations>(fromFile(file));
}

void Translations::resetShared() {
    sharedSlot().reset();
}

std::string tr(std::string_view id, int language, TextArgs args) {
    // The result is a string of its own, so unlike the view from text() it survives a change of
    // the shared table.
    return formatText(Translations::shared().text(id, language), args);
}

std::string tr(std::string_view id, const eng::ProgressStore* store, TextArgs args) {
    return tr(id, storedLanguage(store), args);
}

std::string trCount(std::string_view id, int language, long long count, TextArgs args) {
    // One pass over all arguments, so that a value holding "{n}" is shown as it is.
    std::vector<TextArg> all(args.begin(), args.end());
    // Added last, and the fill takes the first match, so an "n" passed in `args` wins over the
    // count.
    all.emplace_back("n", count);
    return fillPlaceholders(Translations::shared().countedText(id, language, count), all);
}

std::string trCount(std::string_view id, const eng::ProgressStore* store, long long count,
                    TextArgs args) {
    return trCount(id, storedLanguage(store), count, args);
}

}  // namespace hf
