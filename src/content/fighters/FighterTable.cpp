/*
 * Turns a JSON text into ragdoll tunings and finds the one for a template name. A row is checked
 * as a whole before it is kept, and a value it leaves out stays at the built-in number. Trouble
 * with the text or its outer shape gives an empty table, while trouble inside one row costs only
 * that row's numbers; both are logged. A lookup therefore ends at some tuning, at worst the
 * built-in one.
 */
#include "content/fighters/FighterTable.hpp"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/DataFile.hpp"
#include "engine/DataJson.hpp"
#include "engine/DataRoot.hpp"
#include "engine/Log.hpp"

namespace content {
namespace {

using json = nlohmann::json;

constexpr size_t kMostRows = 64;
// The order must follow LimbKind: the index of a key here is also its index in the mass and
// gravityScale arrays.
constexpr const char* kKindKeys[kLimbKindCount] = {"head",     "bodyUp",   "bodyDown", "upperArm",
                                                   "lowerArm", "upperLeg", "lowerLeg"};

// The first fault of a row, with its place; a faulty row is left out whole.
struct Fault {
    std::string text;
    // Keeps the first message and ignores later ones. The result is false every time, so a check
    // can report and fail in one return statement.
    bool set(const std::string& where, const std::string& what) {
        if (text.empty()) text = where + ": " + what;
        return false;
    }
};

// True means "no fault", which includes an absent key; out is written only when the value passes,
// so it otherwise keeps what it held.
bool readNumber(const json& o, const char* key, const std::string& at, double lo, double hi,
                float& out, Fault& fault) {
    if (!o.contains(key)) return true;
    auto v = eng::jsonNumber(o[key], lo, hi);
    if (!v) return fault.set(at + key, "expected " + eng::numberWanted(lo, hi));
    out = float(*v);
    return true;
}

// {"head": 0.6, ...}: a number per limb kind; kinds left out keep the built-in value.
bool readKinds(const json& o, const char* key, const std::string& at, double lo, double hi,
               std::array<float, kLimbKindCount>& out, Fault& fault) {
    if (!o.contains(key)) return true;
    const json& kinds = o[key];
    if (!kinds.is_object()) return fault.set(at + key, "expected an object of limb kinds");
    // Keys are checked before any number is read, so a misspelt limb kind faults the row instead
    // of quietly leaving the built-in value in place.
    for (auto it = kinds.begin(); it != kinds.end(); ++it) {
        bool known = false;
        for (int k = 0; k < kLimbKindCount; ++k) known = known || it.key() == kKindKeys[k];
        if (!known) return fault.set(at + key + "." + it.key(), "no such limb kind");
    }
    // A fault at a later kind leaves the earlier ones already written to out; readRow can afford
    // that because it fills a local copy.
    for (int k = 0; k < kLimbKindCount; ++k)
        if (!readNumber(kinds, kKindKeys[k], at + key + ".", lo, hi, out[size_t(k)], fault))
            return false;
    return true;
}

bool readRow(const json& row, const std::string& at, FighterTuning& out, Fault& fault) {
    // The prefix ends in a dot for joining keys, so it is cut here: "fighters[3]." is reported as
    // "fighters[3]".
    if (!row.is_object()) return fault.set(at.substr(0, at.size() - 1), "expected an object");
    if (!row.contains("template") || !row["template"].is_string() ||
        row["template"].get<std::string>().empty())
        return fault.set(at + "template", "expected a template name");
    // Starts from the built-in values and reaches out only when every field has passed. The chain
    // of && stops at the first fault.
    FighterTuning t;
    t.name = row["template"].get<std::string>();
    // Ranges a ragdoll can live with: no weightless limb (Box2D needs mass), no endless drag.
    bool ok = readNumber(row, "push", at, 0, 200, t.push, fault) &&
              readNumber(row, "linearDamping", at, 0, 20, t.linearDamping, fault) &&
              readNumber(row, "angularDamping", at, 0, 50, t.angularDamping, fault) &&
              readNumber(row, "headAngularDamping", at, 0, 50, t.headAngularDamping, fault) &&
              readNumber(row, "jointFriction", at, 0, 10, t.jointFriction, fault) &&
              readNumber(row, "friction", at, 0, 2, t.friction, fault) &&
              readNumber(row, "restitution", at, 0, 1, t.restitution, fault) &&
              readKinds(row, "mass", at, 0.01, 20, t.mass, fault) &&
              readKinds(row, "gravityScale", at, -10, 10, t.gravityScale, fault);
    if (ok) out = std::move(t);
    return ok;
}

// "Fighter12" gives "Fighter", and a name of digits alone gives an empty view. The cast is needed
// because isdigit is undefined for negative char values.
std::string_view withoutNumber(std::string_view name) {
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back())))
        name.remove_suffix(1);
    return name;
}

}  // namespace

// "Elite3" is sought as "Elite3", then "Elite", then "Fighter", each through all rows, so an exact
// name wins wherever it stands and the first of two equal names is used. The reference may point
// into rows and is good only while they stay unchanged.
const FighterTuning& FighterTable::forTemplate(std::string_view templateName) const {
    static const FighterTuning kBuiltIn;
    for (std::string_view name :
         {templateName, withoutNumber(templateName), std::string_view(kBuiltIn.name)})
        for (const FighterTuning& row : rows)
            if (row.name == name) return row;
    return kBuiltIn;
}

std::filesystem::path FighterTable::defaultFile() {
    return eng::DataRoot::get() / kFileName;
}

FighterTable FighterTable::fromFile(const std::filesystem::path& file) {
    eng::DataFileText text = eng::readDataFile(file);
    if (!text) {
        eng::Log::error("Fighters: can't read " + file.string() + " (" + text.error +
                        "); the built-in tuning is used");
        return {};
    }
    return fromJson(text.text, file.string());
}

FighterTable FighterTable::fromJson(std::string_view text, const std::string& source) {
    FighterTable table;
    eng::JsonDocument parsed = eng::parseJson(text);
    if (!parsed) {
        eng::Log::error("Fighters: " + source + " is broken at " + parsed.error +
                        "; the built-in tuning is used");
        return table;
    }
    const json& doc = parsed.doc;
    // Equal bounds let only the supported version through. The contains checks come first because
    // reading a missing key of a const json object is undefined.
    bool versionOk = doc.is_object() && doc.contains("version") &&
                     eng::jsonInteger(doc["version"], kSupportedVersion, kSupportedVersion);
    if (!versionOk || !doc.contains("fighters") || !doc["fighters"].is_array() ||
        doc["fighters"].size() > kMostRows) {
        eng::Log::error("Fighters: " + source + " is not version " +
                        std::to_string(kSupportedVersion) +
                        " with a list of at most 64 fighters; the built-in tuning is used");
        return table;
    }
    const json& list = doc["fighters"];
    for (size_t k = 0; k < list.size(); ++k) {
        Fault fault;
        FighterTuning row;
        if (readRow(list[k], "fighters[" + std::to_string(k) + "].", row, fault)) {
            table.rows.push_back(std::move(row));
            continue;
        }
        eng::Log::error("Fighters: " + source + ": " + fault.text +
                        "; that fighter keeps the built-in tuning");
        // Named, the damaged row still stands for its template, so that it does not fall back
        // on another template's row.
        const json& name =
            list[k].is_object() && list[k].contains("template") ? list[k]["template"] : json();
        // For example, a "Zombie" row with a push of 900 (the limit is 200) is stored as "Zombie"
        // with built-in numbers. A row without a usable name is dropped.
        if (name.is_string() && !name.get<std::string>().empty())
            table.rows.push_back(FighterTuning{.name = name.get<std::string>()});
    }
    return table;
}

// The data root in force at the first call decides which file is read; later changes to the root
// or the file have no effect.
const FighterTable& fighterTable() {
    static const FighterTable kShipped = FighterTable::fromFile(FighterTable::defaultFile());
    return kShipped;
}

}  // namespace content
