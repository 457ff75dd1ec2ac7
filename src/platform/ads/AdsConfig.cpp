/*
 * Turns the ads settings file into an AdsConfig that starts out holding the defaults. load reads
 * the text and parse checks it in stages: valid JSON, an object, the right version, and only then
 * the three sections. A failure in an early stage leaves all the defaults, while a bad value
 * inside a section costs just that value. adsConfig keeps the result for the whole process.
 */
#include "platform/ads/AdsConfig.hpp"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/DataFile.hpp"
#include "engine/DataJson.hpp"
#include "engine/DataRoot.hpp"
#include "engine/Log.hpp"
#include "engine/TextNumbers.hpp"

namespace plat::ads {
namespace {

using nlohmann::json;

// Reads the members of one section, keeping the default (and saying so) for each bad one.
class SectionReader {
  public:
    // Keeps a pointer into root and a view of source, so both must outlive the reader. A missing
    // section is no error: object_ stays null and the defaults stand without a warning.
    SectionReader(const json& root, std::string section, std::string_view source)
        : section_(std::move(section)), source_(source) {
        auto it = root.find(section_);
        if (it == root.end()) return;
        if (it->is_object())
            object_ = &*it;
        else
            complain(section_, "must be an object; its defaults are used");
    }

    // out comes in holding the default and is overwritten only by a number that passes the range
    // check, so the warning can print it as the value in use.
    void number(const char* key, double& out, double min, double max) {
        const json* v = member(key);
        if (!v) return;
        if (std::optional<double> read = eng::jsonNumber(*v, min, max)) {
            out = *read;
            return;
        }
        complain(path(key),
                 "must be " + eng::numberWanted(min, max) + "; using " + eng::numberText(out));
    }

    template <class Valid>
    void text(const char* key, std::string& out, Valid valid, const char* rule) {
        const json* v = member(key);
        if (!v) return;
        if (v->is_string() && valid(v->get<std::string>())) {
            out = v->get<std::string>();
            return;
        }
        complain(path(key), std::string("must be ") + rule + "; using '" + out + "'");
    }

    // All or nothing: one empty or non-text entry keeps the whole default list. An empty list
    // passes, as all_of holds for no elements, and replaces the default.
    void texts(const char* key, std::vector<std::string>& out) {
        const json* v = member(key);
        if (!v) return;
        bool ok = v->is_array() && std::all_of(v->begin(), v->end(), [](const json& e) {
                      return e.is_string() && !e.get<std::string>().empty();
                  });
        if (ok) {
            out = v->get<std::vector<std::string>>();
            return;
        }
        complain(path(key), "must be a list of non-empty texts; its default is used");
    }

    void placements(const char* key, std::map<std::string, AdKind, std::less<>>& out) {
        const json* v = member(key);
        if (!v) return;
        // Collected aside, so a bad kind halfway through cannot leave a mix: one placement marked
        // "rewarded" and another marked "banner" keep the whole default map. A valid map replaces
        // the default and is not merged with it.
        std::map<std::string, AdKind, std::less<>> read;
        bool ok = v->is_object();
        if (ok)
            for (auto& [name, kind] : v->items()) {
                // A kind that is not text equals neither word and so counts as bad.
                if (kind == "interstitial")
                    read[name] = AdKind::Interstitial;
                else if (kind == "rewarded")
                    read[name] = AdKind::RewardedVideo;
                else
                    ok = false;
            }
        if (ok) {
            out = std::move(read);
            return;
        }
        complain(path(key),
                 "must map each placement to \"interstitial\" or \"rewarded\"; its default is "
                 "used");
    }

  private:
    // Null for a missing section as well as a missing key; the readers then keep the default
    // without a warning.
    const json* member(const char* key) const {
        if (!object_) return nullptr;
        auto it = object_->find(key);
        return it == object_->end() ? nullptr : &*it;
    }
    std::string path(const char* key) const { return section_ + "." + key; }
    void complain(const std::string& where, const std::string& why) const {
        eng::Log::warn("Ads settings '" + std::string(source_) + "': '" + where + "' " + why);
    }

    std::string section_;
    std::string_view source_;
    const json* object_ = nullptr;
};

bool nonEmpty(const std::string& s) {
    return !s.empty();
}

void readFront(const json& root, std::string_view source, FrontSettings& out) {
    SectionReader r(root, "front", source);
    r.text("interstitialUnit", out.interstitialUnit, nonEmpty, "a non-empty text");
    r.text("rewardedUnit", out.rewardedUnit, nonEmpty, "a non-empty text");
}

void readVideo(const json& root, std::string_view source, VideoServiceSettings& out) {
    SectionReader r(root, "videoService", source);
    r.text(
        "gameId", out.gameId, [](const std::string& s) { return isGameId(s); },
        "a text of seven decimal digits");
    r.text("interstitialPlacement", out.interstitialPlacement, nonEmpty, "a non-empty text");
    r.text("rewardPlacement", out.rewardPlacement, nonEmpty, "a non-empty text");
}

void readLocal(const json& root, std::string_view source, LocalAdSettings& out) {
    SectionReader r(root, "localService", source);
    r.number("loadDelaySeconds", out.loadDelaySeconds, 0, 60);
    r.number("failureProbability", out.failureProbability, 0, 1);
    r.number("interstitialCloseDelaySeconds", out.interstitialCloseDelaySeconds, 0, 30);
    // Must stay above zero: the overlay divides the elapsed time by this length to fill its
    // progress bar.
    r.number("rewardedVideoSeconds", out.rewardedVideoSeconds, 0.1, 120);
    r.number("rewardAmount", out.rewardAmount, 0, 1e9);
    r.number("interstitialMinIntervalSeconds", out.interstitialMinIntervalSeconds, 0, 86400);
    r.number("interstitialStartDelaySeconds", out.interstitialStartDelaySeconds, 0, 86400);
    r.text("rewardType", out.rewardType, nonEmpty, "a non-empty text");
    r.texts("interstitialUnits", out.interstitialUnits);
    r.texts("rewardedUnits", out.rewardedUnits);
    r.placements("placements", out.placements);
}

}  // namespace

// Each byte is taken as unsigned char because isdigit is undefined for most negative values, which
// a plain char can hold. "4827561" passes; six digits or a letter among the seven fail.
bool isGameId(std::string_view text) {
    return text.size() == 7 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

AdsConfig AdsConfig::parse(std::string_view text, std::string_view source) {
    AdsConfig config;
    eng::JsonDocument parsed = eng::parseJson(text);
    if (!parsed) {
        eng::Log::warn("Ads settings '" + std::string(source) + "' are not valid JSON (" +
                       parsed.error + "); using the built-in defaults");
        return config;
    }
    const json& root = parsed.doc;
    if (!root.is_object()) {
        eng::Log::warn("Ads settings '" + std::string(source) +
                       "' are not a JSON object; using the built-in defaults");
        return config;
    }
    // The end check comes first, since a missing version cannot be dereferenced. A file of another
    // version is refused as a whole, with none of its sections read.
    auto version = root.find("version");
    // Read whole: 4294967297 is not version 1, whatever its low bits say.
    if (version == root.end() || eng::jsonInteger(*version, kVersion, kVersion) != kVersion) {
        eng::Log::warn(
            "Ads settings '" + std::string(source) + "' have " +
            (version == root.end() ? std::string("no version") : "version " + version->dump()) +
            ", this build reads version " + std::to_string(kVersion) +
            "; using the built-in defaults");
        return config;
    }
    // Each call edits its part of config in place, on top of the defaults.
    readFront(root, source, config.front);
    readVideo(root, source, config.video);
    readLocal(root, source, config.local);
    return config;
}

// An unreadable file gives the defaults and a warning, so callers need no failure path.
AdsConfig AdsConfig::load(const std::filesystem::path& file) {
    eng::DataFileText text = eng::readDataFile(file);
    if (!text) {
        eng::Log::warn("Ads settings '" + file.string() + "' cannot be read (" + text.error +
                       "); using the built-in defaults");
        return {};
    }
    return parse(text.text, file.string());
}

std::filesystem::path AdsConfig::defaultFile() {
    return eng::DataRoot::get() / kFileName;
}

// The first call fixes the settings: the data root must be set by then, and later edits of the
// file are not seen until a restart. The static is initialised once even when threads race.
const AdsConfig& adsConfig() {
    static const AdsConfig config = AdsConfig::load(AdsConfig::defaultFile());
    return config;
}

}  // namespace plat::ads
