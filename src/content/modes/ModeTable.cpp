/*
 * Turns the JSON text of the mode data into a ModeTable with at least one defence wave, whatever
 * the text holds. fromFile() reads the text and hands it to fromJson(), which checks the version
 * and then reads the defence and gold parts in turn. The fields go through a FieldReader, which
 * gives the default for a missing key and remembers the first bad value, so ok() has to be asked
 * after the reads. A bad part is replaced by fallback()'s, a bad wave is dropped and counted, and
 * bad growth is ignored.
 */
#include "content/modes/ModeTable.hpp"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/DataFile.hpp"
#include "engine/DataJson.hpp"
#include "engine/DataRoot.hpp"
#include "engine/Log.hpp"
#include "game/arena/GeneratorMap.hpp"

namespace content {
namespace {

using json = nlohmann::json;

// One wave more than this refuses the whole list, and with it the defence part; the list is not
// cut short.
constexpr size_t kMostWaves = 100;
// Limits the bumpers and the chambers separately: up to 8 of each can be given.
constexpr size_t kMostBumpers = 8;
constexpr double kFarthestPoint = 1000;  // arena coordinates, far beyond any arena

// Reads the fields of one object, keeping the first fault with its place.
class FieldReader {
  public:
    // The object is kept by reference, so it must outlive the reader. The place heads the fault
    // text, as in "defence.waves[2].speed: expected ...".
    FieldReader(const json& object, std::string place)
        : object_(object), place_(std::move(place)) {}

    const std::string& fault() const { return fault_; }
    // fail() writes at least the place and the key, so an empty text can only mean that no field
    // was refused.
    bool ok() const { return fault_.empty(); }

    int integer(const char* key, int lo, int hi, int fallback) {
        // A missing key is no fault. The test also has to come before the lookup, as operator[] on
        // a const json must not be given a key that isn't there.
        if (!object_.contains(key)) return fallback;
        std::optional<long long> v = eng::jsonInteger(object_[key], lo, hi);
        if (v) return int(*v);
        // A value out of range is not clamped: with 1 to 30 allowed, 31 records a fault, and the
        // fallback is returned only so that the remaining fields can still be read.
        fail(key, "expected " + eng::integerWanted(lo, hi));
        return fallback;
    }
    float number(const char* key, double lo, double hi, float fallback) {
        if (!object_.contains(key)) return fallback;
        std::optional<double> v = eng::jsonNumber(object_[key], lo, hi);
        if (v) return float(*v);
        fail(key, "expected " + eng::numberWanted(lo, hi));
        return fallback;
    }
    std::string word(const char* key, const std::string& fallback) {
        if (!object_.contains(key)) return fallback;
        const json& v = object_[key];
        // An empty string is refused like a value of another type. Whether a template of that name
        // exists is not looked up here.
        if (v.is_string() && !v.get<std::string>().empty()) return v.get<std::string>();
        fail(key, "expected a template name");
        return fallback;
    }
    // Gives all the points or none. A missing key and a faulty list both come back empty, and only
    // fault() tells them apart.
    std::vector<eng::Vec2> points(const char* key, size_t most) {
        std::vector<eng::Vec2> out;
        if (!object_.contains(key)) return out;
        const json& list = object_[key];
        std::string wanted = "expected a list of at most " + std::to_string(most) +
                             " [x, y] points, each " +
                             eng::numberWanted(-kFarthestPoint, kFarthestPoint);
        // The comma runs fail() first and then returns the still empty list. Inside the loop a
        // fresh list is returned instead, so that points already read are dropped.
        if (!list.is_array() || list.size() > most) return fail(key, wanted), out;
        for (const json& p : list) {
            if (!p.is_array() || p.size() != 2) return fail(key, wanted), std::vector<eng::Vec2>{};
            auto x = eng::jsonNumber(p[0], -kFarthestPoint, kFarthestPoint);
            auto y = eng::jsonNumber(p[1], -kFarthestPoint, kFarthestPoint);
            if (!x || !y) return fail(key, wanted), std::vector<eng::Vec2>{};
            out.push_back({float(*x), float(*y)});
        }
        return out;
    }

    // At most `most` rows, each of exactly `width` of `letters`.
    std::vector<std::string> rows(const char* key, size_t most, size_t width,
                                  std::string_view letters) {
        // The width is exact but the number of rows is not: with 10 rows of 16 allowed, 4 rows of
        // 16 pass, while a single row of 15 refuses the whole list.
        std::vector<std::string> out;
        if (!object_.contains(key)) return out;
        const json& list = object_[key];
        std::string wanted = "expected a list of at most " + std::to_string(most) + " rows of " +
                             std::to_string(width) + " letters from \"" + std::string(letters) +
                             "\"";
        if (!list.is_array() || list.size() > most) return fail(key, wanted), out;
        for (const json& row : list) {
            // is_string() has to come first, as get<std::string>() throws on a value of another
            // type.
            bool good = row.is_string() && row.get<std::string>().size() == width &&
                        row.get<std::string>().find_first_not_of(letters) == std::string::npos;
            if (!good) return fail(key, wanted), std::vector<std::string>{};
            out.push_back(row.get<std::string>());
        }
        return out;
    }

  private:
    void fail(const char* key, const std::string& what) {
        // Later faults are dropped, so the log names one place even when several fields are wrong.
        if (fault_.empty()) fault_ = place_ + "." + key + ": " + what;
    }
    const json& object_;
    std::string place_;
    std::string fault_;
};

// One bad field refuses the whole row, while a missing one keeps AttackerWave's own default; an
// empty object is thus a valid wave. The fault text is left empty on success.
std::optional<hf::AttackerWave> readWave(const json& row, const std::string& place,
                                         std::string& fault) {
    if (!row.is_object()) {
        fault = place + ": expected an object";
        return {};
    }
    FieldReader r(row, place);
    hf::AttackerWave w;
    w.attackers = r.integer("attackers", 1, 30, w.attackers);
    w.speed = r.number("speed", 1, 100, w.speed);
    w.every = r.number("every", 0, 60, w.every);
    w.rest = r.number("rest", 0, 120, w.rest);
    w.limit = r.number("limit", 1, 600, w.limit);
    fault = r.fault();
    if (!r.ok()) return {};
    return w;
}

void readGrowth(const json& defence, DefenceRules& rules, const std::string& source) {
    if (!defence.contains("beyond")) return;
    const json& g = defence["beyond"];
    if (!g.is_object()) {
        eng::Log::error("Modes: " + source + ": defence.beyond must be an object; it is ignored");
        return;
    }
    // Read into a local copy, so that growth is taken whole or not at all: with attackers 3 and
    // speed 25 the speed is over its 20, and the 3 is dropped too. The rules then keep
    // WaveGrowth's own defaults, not the growth set in fallback().
    FieldReader r(g, "defence.beyond");
    hf::WaveGrowth growth;
    growth.attackers = r.integer("attackers", 0, 10, growth.attackers);
    growth.speed = r.number("speed", 0, 20, growth.speed);
    growth.fastest = r.number("fastest", 1, 100, growth.fastest);
    if (!r.ok()) {
        eng::Log::error("Modes: " + source + ": " + r.fault() + "; the default growth is used");
        return;
    }
    rules.growth = growth;
}

// The defence part; false (logged) when it cannot be used at all.
bool readDefence(const json& doc, DefenceRules& rules, int& skipped, const std::string& source) {
    if (!doc.contains("defence") || !doc["defence"].is_object()) {
        eng::Log::error("Modes: " + source + ": \"defence\" must be an object");
        return false;
    }
    const json& d = doc["defence"];
    FieldReader r(d, "defence");
    // These write straight into the rules, so after a false return the rules may be partly
    // changed; fromJson() then overwrites the whole part.
    rules.health = r.integer("health", 1, 100, rules.health);
    rules.bounce = r.number("bounce", 0, 1000, rules.bounce);
    rules.attacker = r.word("attacker", rules.attacker);
    if (!r.ok()) {
        eng::Log::error("Modes: " + source + ": " + r.fault());
        return false;
    }
    if (!d.contains("waves") || !d["waves"].is_array() || d["waves"].empty() ||
        d["waves"].size() > kMostWaves) {
        eng::Log::error("Modes: " + source + ": defence.waves must be a list of 1 to " +
                        std::to_string(kMostWaves) + " waves");
        return false;
    }
    const json& waves = d["waves"];
    // A bad row costs only itself. If the second of three has 31 attackers, the log names
    // defence.waves[1], skipped becomes 1, and the third row becomes the second wave played.
    for (size_t k = 0; k < waves.size(); ++k) {
        std::string fault;
        std::optional<hf::AttackerWave> wave =
            readWave(waves[k], "defence.waves[" + std::to_string(k) + "]", fault);
        if (!wave) {
            eng::Log::error("Modes: " + source + ": " + fault + "; this wave is skipped");
            ++skipped;
            continue;
        }
        rules.waves.push_back(*wave);
    }
    // Reached when no row was usable. The count in skipped stays, so two bad rows out of two leave
    // it at 2 although the built-in wave is used.
    if (rules.waves.empty()) {
        eng::Log::error("Modes: " + source + " has no usable defence wave");
        return false;
    }
    readGrowth(d, rules, source);
    return true;
}

bool readGold(const json& doc, GoldRules& rules, const std::string& source) {
    if (!doc.contains("gold") || !doc["gold"].is_object()) {
        eng::Log::error("Modes: " + source + ": \"gold\" must be an object");
        return false;
    }
    FieldReader r(doc["gold"], "gold");
    rules.seconds = r.number("seconds", 1, 600, rules.seconds);
    rules.bumpers = r.points("bumpers", kMostBumpers);
    rules.chambers = r.points("chambers", kMostBumpers);
    rules.layout =
        r.rows("layout", GoldRules::kRows, GoldRules::kColumns, hf::GeneratorMap::kLayoutLetters);
    // One check covers the four reads above, so a bad layout also discards a good length and good
    // bumpers.
    if (!r.ok()) {
        eng::Log::error("Modes: " + source + ": " + r.fault());
        return false;
    }
    return true;
}

}  // namespace

std::filesystem::path ModeTable::defaultFile() {
    return eng::DataRoot::get() / kFileName;
}

// Needs no file, so it can serve when nothing could be read. The gold part is left at GoldRules'
// defaults: 60 seconds, no bumpers, no chambers and no fixed layout.
ModeTable ModeTable::fallback() {
    ModeTable table;
    table.version = kSupportedVersion;
    table.defence.waves = {{.attackers = 2, .speed = 26, .every = 3, .rest = 5, .limit = 30}};
    table.defence.growth = {.attackers = 1, .speed = 1.5f, .fastest = 40};
    return table;
}

ModeTable ModeTable::fromFile(const std::filesystem::path& file) {
    eng::DataFileText text = eng::readDataFile(file);
    if (!text) {
        eng::Log::error("Modes: can't read " + file.string() + " (" + text.error +
                        "); the built-in modes are used");
        return fallback();
    }
    return fromJson(text.text, file.string());
}

ModeTable ModeTable::fromJson(std::string_view text, const std::string& source) {
    eng::JsonDocument parsed = eng::parseJson(text);
    if (!parsed) {
        eng::Log::error("Modes: " + source + " is broken at " + parsed.error +
                        "; the built-in modes are used");
        return fallback();
    }
    const json& doc = parsed.doc;
    // The first two tests guard the lookup of the version. Equal bounds then let through only the
    // supported number, and nothing else is read from a text that fails here.
    bool versioned = doc.is_object() && doc.contains("version") &&
                     eng::jsonInteger(doc["version"], kSupportedVersion, kSupportedVersion);
    if (!versioned) {
        eng::Log::error("Modes: " + source + " is not version " +
                        std::to_string(kSupportedVersion) + "; the built-in modes are used");
        return fallback();
    }
    ModeTable table;
    table.version = kSupportedVersion;
    const ModeTable built = fallback();
    // The two parts fail separately: a broken gold part leaves the waves from the file in place,
    // and the other way round.
    if (!readDefence(doc, table.defence, table.skipped, source)) {
        eng::Log::error("Modes: " + source + ": the built-in defence waves are used");
        table.defence = built.defence;
    }
    if (!readGold(doc, table.gold, source)) {
        eng::Log::error("Modes: " + source + ": the built-in gold game is used");
        table.gold = built.gold;
    }
    return table;
}

}  // namespace content
