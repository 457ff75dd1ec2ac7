/*
 * Turns the JSON text of the campaign's levels into checked rows. The text is parsed and its
 * version compared, then each entry goes through one RowReader, which keeps the first fault while
 * the helpers go on filling the row. A faulty entry is logged, counted and dropped without
 * stopping the others, whereas a text that can't be read or has the wrong version gives an empty
 * table. The ways on are checked last, because they need the scenes of the rows that were kept.
 */
#include "content/levels/LevelTable.hpp"

#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "content/levels/Levels.hpp"
#include "engine/DataFile.hpp"
#include "engine/DataJson.hpp"
#include "engine/DataRoot.hpp"
#include "engine/Log.hpp"
#include "engine/TextNumbers.hpp"
#include "game/state/Names.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

using json = nlohmann::json;

// The limit holds for both arrivals: the stated count of successive enemies and the number of
// names in a group.
constexpr int kMostEnemies = 20;
constexpr int kMostPrize = 1000000;
constexpr float kLargestArena = 60;
constexpr size_t kMostProps = 64;
// Arena coordinates: far beyond the largest arena, and far inside what a float and the physics
// can hold (1e39 is no float at all, and Box2D stops the game on a position it cannot hold).
constexpr double kFarthestPoint = 1000;
// The game's scenes besides the levels, which a level's way on may name.
constexpr std::string_view kOtherScenes[] = {
    hf::scenes::kMenu,        hf::scenes::kTwoPlayerDuel, hf::scenes::kTwoPlayerZombie,
    hf::scenes::kZombie,      hf::scenes::kDefence,       hf::scenes::kGoldMine,
    hf::scenes::kMultiplayer, kLevelSelectScene,          kCampaignEndScene};

// Takes exactly two numbers within the range and gives nothing otherwise: [3, 4] is a point, while
// [3], [3, 4, 5] and [3, 2000] are refused. The range is checked on the double, before it is
// narrowed to float.
std::optional<eng::Vec2> toPoint(const json& p) {
    if (!p.is_array() || p.size() != 2) return {};
    auto x = eng::jsonNumber(p[0], -kFarthestPoint, kFarthestPoint);
    auto y = eng::jsonNumber(p[1], -kFarthestPoint, kFarthestPoint);
    if (!x || !y) return {};
    return eng::Vec2{float(*x), float(*y)};
}

std::string pointWanted() {
    return "expected [x, y], each " + eng::numberWanted(-kFarthestPoint, kFarthestPoint);
}

// Reads one row, remembering the first fault with the place it was found at.
class RowReader {
  public:
    RowReader(const json& row, std::string place) : row_(row), place_(std::move(place)) {}

    const std::string& fault() const { return fault_; }
    bool ok() const { return fault_.empty(); }

    // A missing key takes the fallback, or is a fault when there is none; a value that is present
    // but wrong is a fault even with a fallback. After a fault the result is `lo`, so the caller
    // can go on with a number in range, and ok() tells whether the row may be used. `at` is the
    // path before the key: "enemies." with its dot, or empty at the top of the row.
    int integer(const json& parent, const char* key, const std::string& at, int lo, int hi,
                std::optional<int> fallback = {}) {
        // This test has to come before parent[key]: on a const json, operator[] must not be given
        // a key that is absent.
        if (!parent.contains(key)) return missing(at + key, fallback, lo);
        std::optional<long long> v = eng::jsonInteger(parent[key], lo, hi);
        // The comma notes the fault first and then yields `lo` as the value returned.
        if (!v) return fail(at + key, "expected " + eng::integerWanted(lo, hi)), lo;
        return int(*v);
    }
    // Unlike integer(), this always has a fallback, so a missing key is never a fault here. The
    // fallback itself is returned without a range check.
    float number(const json& parent, const char* key, const std::string& at, double lo, double hi,
                 float fallback) {
        if (!parent.contains(key)) return fallback;
        std::optional<double> v = eng::jsonNumber(parent[key], lo, hi);
        if (!v) return fail(at + key, "expected " + eng::numberWanted(lo, hi)), float(lo);
        return float(*v);
    }
    // `required` only decides whether an absent key is a fault; a value of another type is one
    // either way. An optional text that is absent reads as empty.
    std::string text(const json& parent, const char* key, const std::string& at, bool required) {
        if (!parent.contains(key)) {
            if (required) fail(at + key, "missing");
            return {};
        }
        const json& v = parent[key];
        if (!v.is_string()) return fail(at + key, "expected a text"), std::string();
        return v.get<std::string>();
    }
    // All or nothing: one bad point empties the whole result, so no caller sees a list with a gap
    // in it. A missing key and an empty list are faults too, so an optional list must be tested
    // for before the call.
    std::vector<eng::Vec2> points(const json& parent, const char* key, const std::string& at) {
        std::vector<eng::Vec2> out;
        if (!parent.contains(key) || !parent[key].is_array() || parent[key].empty()) {
            fail(at + key, "expected a list of [x, y] points");
            return out;
        }
        const json& list = parent[key];
        for (size_t k = 0; k < list.size(); ++k) {
            std::optional<eng::Vec2> p = toPoint(list[k]);
            if (!p) {
                // The index goes into the place, as in "enemies.spawns[2]" for the third point.
                fail(at + key + "[" + std::to_string(k) + "]", pointWanted());
                return {};
            }
            out.push_back(*p);
        }
        return out;
    }
    eng::Vec2 point(const json& parent, const char* key, const std::string& at) {
        std::optional<eng::Vec2> p = parent.contains(key) ? toPoint(parent[key]) : std::nullopt;
        if (!p) {
            fail(at + key, pointWanted());
            return {};
        }
        return *p;
    }
    // Only the first fault is kept, since later ones may merely follow from the values returned
    // after it. With the place "levels[3]" and the key "enemies.count" the text becomes
    // "levels[3].enemies.count: missing".
    void fail(const std::string& where, const std::string& what) {
        if (fault_.empty()) fault_ = place_ + "." + where + ": " + what;
    }

  private:
    int missing(const std::string& where, std::optional<int> fallback, int lo) {
        if (fallback) return *fallback;
        fail(where, "missing");
        return lo;
    }
    const json& row_;
    std::string place_;
    std::string fault_;
};

std::vector<std::string> skinTemplates(const std::string& rank) {
    std::vector<std::string> names;
    for (int skin = 0; skin < hf::keys::kSkinCount; ++skin)
        names.push_back(rank + std::to_string(skin));
    return names;
}

// Fills the arrival, spawns, templates and count. A successive level states its count, while a
// group's count is the length of its template list. It has to run before readWatcher, which
// compares the watcher with the arrival set here.
void readEnemies(RowReader& r, const json& row, LevelRow& out) {
    if (!row.contains("enemies") || !row["enemies"].is_object())
        return r.fail("enemies", "expected an object");
    const json& e = row["enemies"];
    const std::string at = "enemies.";
    std::string arrive = r.text(e, "arrive", at, true);
    if (arrive == "successive")
        out.arrival = EnemyArrival::Successive;
    else if (arrive == "group")
        out.arrival = EnemyArrival::Group;
    else if (r.ok())
        r.fail(at + "arrive", "expected \"successive\" or \"group\", got \"" + arrive + "\"");
    out.spawns = r.points(e, "spawns", at);
    if (out.arrival == EnemyArrival::Successive) {
        out.count = r.integer(e, "count", at, 1, kMostEnemies);
        // The spawner draws a template by skin number, so the list is in skin order; the rank
        // names the kind of opponent wearing the skins ("Enemy0", "Elite0", ...).
        if (e.contains("templates") && e["templates"].is_string() && e["templates"] == "skins") {
            std::string rank = e.contains("rank") ? r.text(e, "rank", at, true) : "Enemy";
            out.templates = skinTemplates(rank);
        } else if (e.contains("templates") && e["templates"].is_array()) {
            // Entries that are no texts are left out here and show up in the size comparison
            // below: four entries with a number among them give three names, and 3 != 4 is the
            // fault.
            for (const json& t : e["templates"])
                if (t.is_string()) out.templates.push_back(t.get<std::string>());
            if (out.templates.size() != e["templates"].size())
                r.fail(at + "templates", "expected template names");
        } else {
            r.fail(at + "templates", "expected \"skins\" or a list of template names");
        }
        // With a count of 5, one point serves every turn and five or more are accepted, but two to
        // four are refused. An empty list needs no test here, because points() has already made it
        // a fault.
        if (out.spawns.size() > 1 && int(out.spawns.size()) < out.count)
            r.fail(at + "spawns",
                   "one point, or one for each of the " + std::to_string(out.count) + " enemies");
        return;
    }
    if (!e.contains("templates") || !e["templates"].is_array())
        return r.fail(at + "templates", "a group needs a list of template names");
    for (const json& t : e["templates"])
        if (t.is_string()) out.templates.push_back(t.get<std::string>());
    out.count = int(out.templates.size());
    // The sizes are compared first, so that an entry that is no text is reported as a template
    // fault and not as a wrong number of points. Three names with two points then fail on the
    // spawns.
    if (out.count < 1 || out.count > kMostEnemies || out.templates.size() != e["templates"].size())
        r.fail(at + "templates", "expected 1 to " + std::to_string(kMostEnemies) + " names");
    else if (out.spawns.size() != out.templates.size())
        r.fail(at + "spawns",
               "a group needs one point for each of its " + std::to_string(out.count) + " enemies");
}

void readWatcher(RowReader& r, const json& row, LevelRow& out) {
    std::string watcher = r.text(row, "watcher", "", true);
    // After an earlier fault the arrival may be no more than its default, and comparing the
    // watcher with it would mean nothing.
    if (!r.ok()) return;
    if (watcher == "WinLose")
        out.watcher = LevelWatcher::WinLose;
    else if (watcher == "MoreAIWinLose")
        out.watcher = LevelWatcher::MoreAIWinLose;
    else
        return r.fail("watcher", "expected \"WinLose\" or \"MoreAIWinLose\"");
    // Each watcher counts one way of coming: the successive watcher would ask for a spawn after
    // each death of a group, and the group watcher never sees a successor.
    bool group = out.arrival == EnemyArrival::Group;
    // Both sides must agree: true and true for a group, false and false for successive enemies.
    // The message names the watcher that the arrival asks for.
    if (group != (out.watcher == LevelWatcher::MoreAIWinLose))
        r.fail("watcher", group ? "a group is watched by \"MoreAIWinLose\""
                                : "successive enemies are watched by \"WinLose\"");
}

// The arena and each of its keys are optional. The row's own defaults are passed as fallbacks, so
// an arena that gives only a width of 24 stays 10 high.
void readArena(RowReader& r, const json& row, LevelRow& out) {
    if (!row.contains("arena")) return;
    const json& a = row["arena"];
    if (!a.is_object()) return r.fail("arena", "expected an object");
    out.arenaWidth = r.number(a, "width", "arena.", 8, kLargestArena, out.arenaWidth);
    out.arenaHeight = r.number(a, "height", "arena.", 6, kLargestArena, out.arenaHeight);
    // Comparing a json number with a text is simply false, so numbers go on to the range check.
    // "setting" and an absent key both end as -1, but a -1 written in the file is refused.
    if (a.contains("background") && a["background"] == "setting")
        out.background = -1;
    else
        out.background = r.integer(a, "background", "arena.", 0, 99, -1);
}

void readProps(RowReader& r, const json& row, LevelRow& out) {
    if (!row.contains("props")) return;
    const json& list = row["props"];
    if (!list.is_array() || list.size() > kMostProps)
        return r.fail("props", "expected a list of at most " + std::to_string(kMostProps));
    // Stops at the first fault, as the row is refused anyway.
    for (size_t k = 0; k < list.size() && r.ok(); ++k) {
        const std::string at = "props[" + std::to_string(k) + "].";
        const json& p = list[k];
        // The fault is in the entry itself, so the dot meant for a key is cut off: "props[2]."
        // becomes "props[2]".
        if (!p.is_object()) return r.fail(at.substr(0, at.size() - 1), "expected an object");
        LevelProp prop;
        prop.templateName = r.text(p, "template", at, true);
        prop.at = r.point(p, "at", at);
        prop.rotation = r.number(p, "rotation", at, -360, 360, 0);
        // Tested for here because points() takes a missing list as a fault, and a prop without a
        // path is valid.
        if (p.contains("path")) prop.path = r.points(p, "path", at);
        prop.speed = r.number(p, "speed", at, 0, 100, 0);
        out.props.push_back(std::move(prop));
    }
}

// Gives a row or sets `fault`, never both. The helpers all run even after a fault, so the order of
// the calls decides which of several faults is reported.
std::optional<LevelRow> readRow(const json& row, const std::string& place, std::string& fault) {
    if (!row.is_object()) {
        fault = place + ": expected an object";
        return {};
    }
    RowReader r(row, place);
    LevelRow out;
    out.set = r.integer(row, "set", "", 1, hf::keys::kSetCount);
    out.level = r.integer(row, "level", "", 1, hf::keys::kLevelsPerSet);
    out.scene = r.integer(row, "scene", "", 1, 9999);
    out.titleId = r.text(row, "title", "", true);
    out.taskId = r.text(row, "task", "", true);
    readEnemies(r, row, out);
    readWatcher(r, row, out);
    out.prize = r.integer(row, "prize", "", 0, kMostPrize);
    out.next = r.text(row, "next", "", false);
    readArena(r, row, out);
    readProps(r, row, out);
    if (!r.ok()) {
        fault = r.fault();
        return {};
    }
    return out;
}

// A way on that leads nowhere would only show when the player wins the level; it is told at load
// time instead, and the level's way on leads back to the menu, as it does after the last level.
// The scene number of "LVL_" followed by a number, if `scene` is one.
std::optional<int> levelSceneNumber(std::string_view scene) {
    if (!scene.starts_with(hf::scenes::kLevelPrefix)) return std::nullopt;
    // The limit lies above the 9999 a row may use, so "LVL_20000" still counts as the name of a
    // level, yet fits an int.
    auto n = eng::readInteger(scene.substr(hf::scenes::kLevelPrefix.size()), 1, 1000000);
    return n ? std::optional<int>(int(n.value)) : std::nullopt;
}

// A way on to a level that is not there (its row was refused at load) skips to the next level
// that is, so that one damaged row costs the player that level and not the rest of the campaign.
void checkWaysOn(LevelTable& table, const std::vector<std::string>& places,
                 const std::string& source) {
    // Both sets are filled from the whole table before any way on is checked, since a row may lead
    // to one further down the file.
    std::set<std::string, std::less<>> known(std::begin(kOtherScenes), std::end(kOtherScenes));
    std::set<int> levels;
    for (const LevelRow& row : table.rows) {
        known.insert(levelSceneName(row.scene));
        levels.insert(row.scene);
    }
    for (size_t k = 0; k < table.rows.size(); ++k) {
        LevelRow& row = table.rows[k];
        if (row.next.empty() || known.contains(row.next)) continue;
        // places[k] belongs to rows[k]; the two lists must stay the same length and in the same
        // order.
        const std::string where = "Levels: " + source + ": " + places[k] + ".next: ";
        const std::optional<int> missing = levelSceneNumber(row.next);
        // The next level is found by scene number, not by place in the file: with scenes 13, 15
        // and 16 kept, "LVL_14" skips to 15. A number above the highest scene, or a name that is
        // no level, gives end().
        auto after = missing ? levels.upper_bound(*missing) : levels.end();
        if (after != levels.end()) {
            eng::Log::error(where + row.next + " is not among the levels; the way on skips to " +
                            levelSceneName(*after));
            row.next = levelSceneName(*after);
            continue;
        }
        eng::Log::error(where + "no level or scene is named \"" + row.next +
                        "\"; the way on leads back to the menu");
        row.next.clear();
    }
}

}  // namespace

std::string levelSceneName(int scene) {
    return std::string(hf::scenes::kLevelPrefix) + std::to_string(scene);
}

std::filesystem::path LevelTable::defaultFile() {
    return eng::DataRoot::get() / kFileName;
}

LevelTable LevelTable::fromFile(const std::filesystem::path& file) {
    eng::DataFileText text = eng::readDataFile(file);
    if (!text) {
        eng::Log::error("Levels: can't read " + file.string() + " (" + text.error +
                        "); no level scenes");
        return {};
    }
    return fromJson(text.text, file.string());
}

LevelTable LevelTable::fromJson(std::string_view text, const std::string& source) {
    LevelTable table;
    eng::JsonDocument parsed = eng::parseJson(text);
    if (!parsed) {
        eng::Log::error("Levels: " + source + " is broken at " + parsed.error +
                        "; no level scenes");
        return table;
    }
    const json& doc = parsed.doc;
    // The object test comes first because the lookups need an object. The version must be written
    // as an integer, so 1.0 and "1" are refused.
    if (!doc.is_object() || !doc.contains("version") || !doc["version"].is_number_integer()) {
        eng::Log::error("Levels: " + source + " has no version; no level scenes");
        return table;
    }
    // Read whole: 4294967297 is a version this game does not know, not version 1.
    if (eng::jsonInteger(doc["version"], kSupportedVersion, kSupportedVersion) !=
        kSupportedVersion) {
        eng::Log::error("Levels: " + source + " is version " + doc["version"].dump() +
                        ", this game reads version " + std::to_string(kSupportedVersion) +
                        "; no level scenes");
        return table;
    }
    // Set once the version is accepted: a table without a proper list of levels still carries 1,
    // while the earlier failures leave 0.
    table.version = kSupportedVersion;
    if (!doc.contains("levels") || !doc["levels"].is_array()) {
        eng::Log::error("Levels: " + source + ": \"levels\" must be a list; no level scenes");
        return table;
    }
    std::set<int> scenes;
    std::vector<std::string> places;  // of the rows kept
    const json& levels = doc["levels"];
    for (size_t k = 0; k < levels.size(); ++k) {
        std::string place = "levels[" + std::to_string(k) + "]";
        std::string fault;
        std::optional<LevelRow> row = readRow(levels[k], place, fault);
        // A refused row never reaches the insert, so it doesn't claim its scene number and a later
        // row may use it. Of two good rows with the same number, the first in the file stays.
        if (row && !scenes.insert(row->scene).second)
            fault = place + ".scene: " + levelSceneName(row->scene) + " is already defined";
        if (!fault.empty()) {
            eng::Log::error("Levels: " + source + ": " + fault + "; this level is skipped");
            ++table.skipped;
            continue;
        }
        // An empty fault means that the row is there, so it can be taken out without another test.
        table.rows.push_back(std::move(*row));
        places.push_back(place);
    }
    checkWaysOn(table, places, source);
    return table;
}

}  // namespace content
