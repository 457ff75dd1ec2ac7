/*
 * Loads the game's texts from a JSON table and finds them by id and language. fromFile() reads the
 * file, fromJson() runs read() on its content, and readEntry() stores the texts of one id; a file
 * that cannot be used leaves an empty table, whose lookups give back the id. tr() takes a text
 * from the shared table and fills its placeholders with formatText(). The shared table sits in one
 * slot, loaded on first use, which useFile() replaces and resetShared() empties, so references
 * from shared() must not be kept across those two calls.
 */
#include "game/frontend/Translations.hpp"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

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

// The static is built on the first call, so the slot is ready even for a caller that runs during
// static initialisation.
std::unique_ptr<Translations>& sharedSlot() {
    static std::unique_ptr<Translations> table;
    return table;
}

}  // namespace

// Without a store the language is 0, Russian.
int storedLanguage(const eng::ProgressStore* store) {
    return store ? store->getInt(keys::kLanguage) : 0;
}

// Replaces each {name} that matches an argument: with n = 50, "+{n}" becomes "+50". An unknown
// name or an unclosed brace stays as written, and inserted values are not scanned again.
std::string formatText(std::string_view text, TextArgs args) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            size_t close = text.find('}', i + 1);
            if (close != std::string_view::npos) {
                std::string_view name = text.substr(i + 1, close - i - 1);
                auto arg = std::find_if(args.begin(), args.end(),
                                        [&](const TextArg& a) { return a.name == name; });
                if (arg != args.end()) {
                    out += arg->value;
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only one character is copied, even after an unmatched brace, so a placeholder inside it
        // is still found: "{a{n}" with n = 5 gives "{a5".
        out += text[i++];
    }
    return out;
}

std::filesystem::path Translations::defaultFile() {
    // A variable that is set but empty is ignored, like one that is absent.
    if (const char* dir = std::getenv("HINGEFIGHT_DATA"); dir && *dir)
        return std::filesystem::path(dir) / kFileName;
    return eng::DataRoot::get() / kFileName;
}

Translations Translations::fromFile(const std::filesystem::path& file) {
    eng::DataFileText content = eng::readDataFile(file);
    if (!content) {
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
    // Set before read(), whose log messages name the source.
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
    // find() on a document that is not an object returns end(), so the test below refuses arrays
    // and plain values too.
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
    // An integer too large for long long counts as the newest version possible, so it still draws
    // the warning.
    version_ = exact ? *exact : LLONG_MAX;
    if (version_ > kSupportedVersion)
        eng::Log::warn("Translations: " + source_ + " is version " + version->dump() +
                       ", newer than the " + std::to_string(kSupportedVersion) +
                       " this game reads; reading the texts it understands");
    // A malformed entry is skipped on its own; the table remains usable with the rest.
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
        if (it != value.end() && it->is_string()) entry[k] = it->get<std::string>();
        // A missing language, a value that is not a string and an empty string are all treated as
        // absent.
        if (entry[k].empty())
            absent += (absent.empty() ? "" : ", ") + std::string(kLanguageCodes[k]);
    }
    for (const auto& [code, text] : value.items())
        if (std::find(kLanguageCodes.begin(), kLanguageCodes.end(), code) == kLanguageCodes.end())
            eng::Log::warn("Translations: " + inQuotes(id) + " in " + source_ +
                           " has an unknown language \"" + code + "\"; ignored");
    if (!absent.empty())
        eng::Log::warn(
            "Translations: " + inQuotes(id) + " in " + source_ + " has no text for " + absent +
            (entry[0].empty() ? "; the id is shown there" : "; the Russian text is shown there"));
    // Stored even if all its texts are empty; text() then finds the entry and returns its id
    // without going through missing().
    entries_[id] = std::move(entry);
}

std::string_view Translations::missing(std::string_view id) const {
    // emplace() tells whether the id is new, so an id is logged once per table. An unusable table
    // logs none, since its failure to load was already reported.
    auto [it, first] = missing_.emplace(id);
    if (first && usable_)
        eng::Log::warn("Translations: no text " + inQuotes(id) + " in " + source_ +
                       "; the id is shown");
    return *it;
}

// Falls back in steps: the language asked for, then Russian, then the id itself. An index out of
// range, such as 7, is read as 0.
std::string_view Translations::text(std::string_view id, int language) const {
    auto it = entries_.find(id);
    if (it == entries_.end()) return missing(id);
    const Entry& entry = it->second;
    if (language < 0 || language >= kLanguageCount) language = 0;
    if (!entry[size_t(language)].empty()) return entry[size_t(language)];
    if (!entry[0].empty()) return entry[0];
    return it->first;
}

// Has no fallback and logs nothing: null tells the caller that this language has no text of its
// own.
const std::string* Translations::exact(std::string_view id, int language) const {
    auto it = entries_.find(id);
    if (it == entries_.end() || language < 0 || language >= kLanguageCount) return nullptr;
    const std::string& text = it->second[size_t(language)];
    return text.empty() ? nullptr : &text;
}

std::vector<std::string> Translations::ids() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [id, entry] : entries_) out.push_back(id);
    return out;
}

const Translations& Translations::shared() {
    auto& table = sharedSlot();
    if (!table) table = std::make_unique<Translations>(fromFile(defaultFile()));
    return *table;
}

void Translations::useFile(const std::filesystem::path& file) {
    sharedSlot() = std::make_unique<Translations>(fromFile(file));
}

// The next shared() loads the default file again and looks at the environment variable afresh.
void Translations::resetShared() {
    sharedSlot().reset();
}

std::string tr(std::string_view id, int language, TextArgs args) {
    return formatText(Translations::shared().text(id, language), args);
}

std::string tr(std::string_view id, const eng::ProgressStore* store, TextArgs args) {
    return tr(id, storedLanguage(store), args);
}

}  // namespace hf
