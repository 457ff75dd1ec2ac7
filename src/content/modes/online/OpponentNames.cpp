/*
 * Loads the opponents' display names from a JSON file and vets them one by one. fromFile reads the
 * text and hands it to fromJson, which checks the document from the outside in (syntax, version,
 * the names object) and then lets readGroup append the good entries of one language at a time.
 * Failures go to the log and reach the caller only as a shorter or empty list. shared() runs this
 * chain once and keeps just the names, not the skipped count.
 */
#include "content/modes/online/OpponentNames.hpp"

#include <algorithm>
#include <array>

#include "engine/DataFile.hpp"
#include "engine/DataJson.hpp"
#include "engine/DataRoot.hpp"
#include "engine/Log.hpp"

namespace content {
namespace {

using nlohmann::json;

constexpr std::array<std::string_view, 5> kAlphabets = {"ru", "en", "de", "fr", "es"};

// Counts UTF-8 characters by leaving out continuation bytes, whose top two bits are 10. A two-byte
// Cyrillic letter such as D0 96 counts once: D0 & C0 is C0, while 96 & C0 is 80.
size_t characters(const std::string& text) {
    size_t count = 0;
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// Why `value` cannot be a name; empty when it can.
std::string fault(const json& value) {
    if (!value.is_string()) return "a name must be a text";
    const std::string& name = value.get_ref<const std::string&>();
    if (name.empty()) return "a name must not be empty";
    // The cast matters where char is signed: the bytes of a multi-byte character would be negative
    // there and pass for control characters.
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return "a name must not hold control characters";
    // front() and back() need a non-empty text, which the earlier check ensures.
    if (name.front() == ' ' || name.back() == ' ') return "a name must not start or end in a space";
    if (characters(name) > OpponentNames::kLongestName)
        return "a name must be at most " + std::to_string(OpponentNames::kLongestName) +
               " characters long";
    return {};
}

void readGroup(const json& group, std::string_view alphabet, const std::string& source,
               OpponentNames& out) {
    std::string place = "names." + std::string(alphabet);
    if (!group.is_array()) {
        eng::Log::error("Opponent names: " + source + ": " + place + " must be a list; skipped");
        ++out.skipped;
        return;
    }
    for (size_t k = 0; k < group.size(); ++k) {
        if (std::string why = fault(group[k]); !why.empty()) {
            eng::Log::error("Opponent names: " + source + ": " + place + "[" + std::to_string(k) +
                            "]: " + why + "; skipped");
            ++out.skipped;
            continue;
        }
        out.names.push_back(group[k].get<std::string>());
    }
}

}  // namespace

std::filesystem::path OpponentNames::defaultFile() {
    return eng::DataRoot::get() / kFileName;
}

OpponentNames OpponentNames::fromFile(const std::filesystem::path& file) {
    eng::DataFileText text = eng::readDataFile(file);
    if (!text) {
        eng::Log::error("Opponent names: can't read " + file.string() + " (" + text.error +
                        "); no names");
        return {};
    }
    return fromJson(text.text, file.string());
}

OpponentNames OpponentNames::fromJson(std::string_view text, const std::string& source) {
    OpponentNames out;
    eng::JsonDocument parsed = eng::parseJson(text);
    if (!parsed) {
        eng::Log::error("Opponent names: " + source + " is broken at " + parsed.error +
                        "; no names");
        return out;
    }
    const json& doc = parsed.doc;
    // contains comes before the lookup because doc is const, and operator[] on a const object must
    // not be asked for an absent key.
    if (!doc.is_object() || !doc.contains("version") ||
        eng::jsonInteger(doc["version"], kSupportedVersion, kSupportedVersion) !=
            kSupportedVersion) {
        eng::Log::error("Opponent names: " + source + " is not version " +
                        std::to_string(kSupportedVersion) + "; no names");
        return out;
    }
    if (!doc.contains("names") || !doc["names"].is_object()) {
        eng::Log::error("Opponent names: " + source +
                        ": \"names\" must hold a list per alphabet; no names");
        return out;
    }
    const json& groups = doc["names"];
    for (auto it = groups.begin(); it != groups.end(); ++it)
        if (std::find(kAlphabets.begin(), kAlphabets.end(), it.key()) == kAlphabets.end())
            eng::Log::warn("Opponent names: " + source + ": names." + it.key() +
                           " is no language of the game; ignored");
    // Walks kAlphabets, not the file, so the lists are joined as ru, en, de, fr, es however the
    // file arranges its keys.
    for (std::string_view alphabet : kAlphabets)
        if (auto it = groups.find(std::string(alphabet)); it != groups.end())
            readGroup(*it, alphabet, source, out);
    if (out.names.empty()) eng::Log::error("Opponent names: " + source + " gives no names");
    return out;
}

const std::vector<std::string>& OpponentNames::shared() {
    // A failed load is kept too: the list then stays empty until the process ends.
    static const std::vector<std::string> names = fromFile(defaultFile()).names;
    return names;
}

}  // namespace content
