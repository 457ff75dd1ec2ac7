/*
 * Reads the zombie tuning from JSON and falls back to built-in values wherever the text can't be
 * used. An unreadable file, broken JSON or a wrong version gives the complete default table. Past
 * those checks the speed steps and the two arenas are read independently, each into a working copy
 * that replaces the defaults only when the whole part is valid. A missing key isn't a fault: it
 * leaves the default in place.
 */
#include "content/modes/zombies/ZombieTable.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/DataFile.hpp"
#include "engine/DataJson.hpp"
#include "engine/DataRoot.hpp"
#include "engine/Log.hpp"

namespace content {
namespace {

using json = nlohmann::json;

constexpr int kMostKills = 1000000;
// The messages below spell out 200 here, and likewise the limits of 16 spawns and 32 props, as
// plain text, so a changed limit needs its message changed too.
constexpr double kFastest = 200;
constexpr int kMostOnField = 12;
constexpr size_t kMostSpawns = 16;
constexpr int kMostWinMoney = 100000;
constexpr size_t kMostProps = 32;
constexpr double kFarthest = 1000;  // no coordinate of a prop lies farther out than this

// One part of the file read as a whole: the first fault, with its place, refuses the part.
struct Fault {
    std::string text;
    // Returns false every time, so a reader can record the fault and fail in one return statement.
    // Later calls don't overwrite the first fault.
    bool set(const std::string& where, const std::string& what) {
        if (text.empty()) text = where + ": " + what;
        return false;
    }
};

// The kill counts must rise strictly from step to step: 0, 5, 10 is accepted, while 0, 5, 5
// refuses the whole list.
bool readSteps(const json& doc, std::vector<hf::ZombieSpeedStep>& out, Fault& fault) {
    if (!doc.contains("speedSteps")) return true;
    const json& list = doc["speedSteps"];
    if (!list.is_array()) return fault.set("speedSteps", "expected a list");
    std::vector<hf::ZombieSpeedStep> steps;
    for (size_t k = 0; k < list.size(); ++k) {
        const std::string at = "speedSteps[" + std::to_string(k) + "]";
        const json& s = list[k];
        if (!s.is_object()) return fault.set(at, "expected {\"kills\": ..., \"speed\": ...}");
        auto kills =
            s.contains("kills") ? eng::jsonInteger(s["kills"], 0, kMostKills) : std::nullopt;
        if (!kills)
            return fault.set(at + ".kills", "expected " + eng::integerWanted(0, kMostKills));
        auto speed = s.contains("speed") ? eng::jsonNumber(s["speed"], 0, kFastest) : std::nullopt;
        // The range check lets 0 through, so it is ruled out here; a zombie's speed has to be
        // positive.
        if (!speed || *speed <= 0)
            return fault.set(at + ".speed", "expected a number above 0 and up to 200");
        hf::ZombieSpeedStep step{int(*kills), float(*speed)};
        if (!steps.empty() && step.kills <= steps.back().kills)
            return fault.set(at + ".kills", "must be above the step before");
        steps.push_back(step);
    }
    // Reached only when every step was valid, so a fault halfway never leaves a partly replaced
    // list.
    out = std::move(steps);
    return true;
}

// True means "nothing wrong", not "value found": a missing key succeeds and leaves `out` as it
// was. `at` is the path prefix with its final dot, which makes messages such as
// "onePlayer.arena.width".
bool readNumber(const json& o, const char* key, const std::string& at, double lo, double hi,
                float& out, Fault& fault) {
    if (!o.contains(key)) return true;
    auto v = eng::jsonNumber(o[key], lo, hi);
    if (!v) return fault.set(at + key, "expected " + eng::numberWanted(lo, hi));
    out = float(*v);
    return true;
}

bool readInteger(const json& o, const char* key, const std::string& at, int lo, int hi, int& out,
                 Fault& fault) {
    if (!o.contains(key)) return true;
    auto v = eng::jsonInteger(o[key], lo, hi);
    if (!v) return fault.set(at + key, "expected " + eng::integerWanted(lo, hi));
    out = int(*v);
    return true;
}

// [x, y] with both coordinates finite and within reach.
std::optional<eng::Vec2> readPoint(const json& p) {
    // Exactly two elements are wanted; a third makes the point invalid rather than being ignored.
    if (!p.is_array() || p.size() != 2) return std::nullopt;
    auto x = eng::jsonNumber(p[0], -kFarthest, kFarthest);
    auto y = eng::jsonNumber(p[1], -kFarthest, kFarthest);
    if (!x || !y) return std::nullopt;
    return eng::Vec2{float(*x), float(*y)};
}

// Spawn points lie inside the arena, above its floor.
bool readSpawns(const json& o, const std::string& at, const ZombieArena& arena,
                std::vector<eng::Vec2>& out, Fault& fault) {
    if (!o.contains("spawns")) return true;
    const json& list = o["spawns"];
    // An empty list is refused, since the zombies need at least one place to appear.
    if (!list.is_array() || list.empty() || list.size() > kMostSpawns)
        return fault.set(at + "spawns", "expected a list of 1 to 16 [x, y] points");
    std::vector<eng::Vec2> points;
    for (size_t k = 0; k < list.size(); ++k) {
        const std::string place = at + "spawns[" + std::to_string(k) + "]";
        std::optional<eng::Vec2> point = readPoint(list[k]);
        if (!point) return fault.set(place, "expected [x, y]");
        // The arena is centred on x = 0 and its floor is y = 0, with the edges themselves
        // excluded. At width 22 and height 10, x = 10 passes and x = 11 doesn't; y must lie
        // between 0 and 10.
        if (std::fabs(point->x) >= arena.width / 2 || point->y <= 0 || point->y >= arena.height)
            return fault.set(place, "lies outside the arena");
        points.push_back(*point);
    }
    out = std::move(points);
    return true;
}

bool readProps(const json& o, const std::string& at, std::vector<LevelProp>& out, Fault& fault) {
    if (!o.contains("props")) return true;
    const json& list = o["props"];
    // Unlike the spawns, an empty list is fine here and gives an arena without props.
    if (!list.is_array() || list.size() > kMostProps)
        return fault.set(at + "props", "expected a list of at most 32 props");
    std::vector<LevelProp> props;
    for (size_t k = 0; k < list.size(); ++k) {
        const json& p = list[k];
        const std::string place = at + "props[" + std::to_string(k) + "]";
        if (!p.is_object() || !p.contains("template") || !p["template"].is_string())
            return fault.set(place + ".template", "expected a template name");
        // A missing "at" and a malformed one end in the same fault. The point is held to the
        // general coordinate limit, not to the arena's size.
        std::optional<eng::Vec2> point = p.contains("at") ? readPoint(p["at"]) : std::nullopt;
        if (!point) return fault.set(place + ".at", "expected [x, y]");
        LevelProp prop;
        // Only checked to be a string; whether a template of that name exists isn't looked up
        // here.
        prop.templateName = p["template"].get<std::string>();
        prop.at = *point;
        props.push_back(std::move(prop));
    }
    out = std::move(props);
    return true;
}

bool readArena(const json& doc, const char* key, ZombieArena& out, Fault& fault) {
    if (!doc.contains(key)) return true;
    const json& o = doc[key];
    const std::string at = std::string(key) + ".";
    if (!o.is_object()) return fault.set(key, "expected an object");
    // Starts from the current values, so keys that are left out keep their defaults, and `out`
    // stays whole if a later key is faulty.
    ZombieArena arena = out;
    if (o.contains("arena")) {
        const json& a = o["arena"];
        if (!a.is_object()) return fault.set(at + "arena", "expected an object");
        if (!readNumber(a, "width", at + "arena.", 12, 60, arena.width, fault) ||
            !readNumber(a, "height", at + "arena.", 6, 30, arena.height, fault))
            return false;
    }
    // The arena's size has to be read before this, because readSpawns measures the listed points
    // against it. The chain stops at the first fault.
    if (!readInteger(o, "zombiesOnField", at, 1, kMostOnField, arena.zombiesOnField, fault) ||
        !readInteger(o, "winMoney", at, 0, kMostWinMoney, arena.winMoney, fault) ||
        !readSpawns(o, at, arena, arena.spawns, fault) || !readProps(o, at, arena.props, fault))
        return false;
    out = std::move(arena);
    return true;
}

}  // namespace

std::filesystem::path ZombieTable::defaultFile() {
    return eng::DataRoot::get() / kFileName;
}

// Never fails towards the caller: a file that can't be read is logged and answered with a default
// table.
ZombieTable ZombieTable::fromFile(const std::filesystem::path& file) {
    eng::DataFileText text = eng::readDataFile(file);
    if (!text) {
        eng::Log::error("Zombies: can't read " + file.string() + " (" + text.error +
                        "); the built-in tuning is used");
        return {};
    }
    return fromJson(text.text, file.string());
}

ZombieTable ZombieTable::fromJson(std::string_view text, const std::string& source) {
    ZombieTable table;
    eng::JsonDocument parsed = eng::parseJson(text);
    if (!parsed) {
        eng::Log::error("Zombies: " + source + " is broken at " + parsed.error +
                        "; the built-in tuning is used");
        return table;
    }
    const json& doc = parsed.doc;
    // The order matters: the document must be an object holding the key before doc["version"] may
    // be read. Equal lower and upper bounds accept the supported version alone.
    bool versionOk = doc.is_object() && doc.contains("version") &&
                     eng::jsonInteger(doc["version"], kSupportedVersion, kSupportedVersion);
    if (!versionOk) {
        eng::Log::error("Zombies: " + source + " is not version " +
                        std::to_string(kSupportedVersion) + "; the built-in tuning is used");
        return table;
    }
    // Gives each part a fresh Fault, so one bad part costs only itself. A faulty "twoPlayers", for
    // example, is logged and keeps its defaults while the speed steps and "onePlayer" are still
    // taken from the file.
    auto part = [&](const char* what, auto read) {
        Fault fault;
        if (!read(fault))
            eng::Log::error("Zombies: " + source + ": " + fault.text + "; the game keeps its own " +
                            what);
    };
    part("speed steps", [&](Fault& f) { return readSteps(doc, table.speedSteps, f); });
    part("one-player arena",
         [&](Fault& f) { return readArena(doc, "onePlayer", table.onePlayer, f); });
    part("two-player arena",
         [&](Fault& f) { return readArena(doc, "twoPlayers", table.twoPlayers, f); });
    return table;
}

}  // namespace content
