/*
 * Loads the start-up settings from a JSON file and holds them as one process-wide object. Loading
 * starts from the built-in defaults and overwrites only members that pass their check, so one bad
 * value costs just that value, while an unreadable file, bad JSON or another version leaves all
 * defaults. The file is read on first use, and later calls of startupConfig return the same
 * object.
 */
#include "game/services/StartupConfig.hpp"

#include <cctype>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/DataFile.hpp"
#include "engine/DataJson.hpp"
#include "engine/DataRoot.hpp"
#include "engine/Log.hpp"
#include "engine/TextNumbers.hpp"
#include "platform/device/InstalledApps.hpp"
#include "platform/http/HttpClient.hpp"

namespace hf {
namespace {

using nlohmann::json;

// Reads one section's members, keeping the default (and saying so) for each bad one.
class Section {
  public:
    // A missing section is silent, a section of the wrong type is logged once. In both cases
    // object_ stays null, so every later member lookup finds nothing and the defaults remain. The
    // object keeps a pointer into root and a view of source, so both must outlive it.
    Section(const json& root, const char* name, std::string_view source)
        : name_(name), source_(source) {
        auto it = root.find(name);
        if (it == root.end()) return;
        if (it->is_object())
            object_ = &*it;
        else
            complain(name_, "must be an object; its defaults are used");
    }

    // On entry out holds the default, which is also what the warning prints. An absent key is
    // silent. Integral fields refuse fractions through jsonInteger; with limits 16 and 65536, a
    // value of 8 leaves out untouched and logs the wanted range.
    template <class T>
    void number(const char* key, T& out, double lo, double hi) {
        const json* v = member(key);
        if (!v) return;
        std::optional<double> read = std::is_integral_v<T>
                                         ? std::optional<double>(eng::jsonInteger(*v, lo, hi))
                                         : eng::jsonNumber(*v, lo, hi);
        if (read) {
            out = T(*read);
            return;
        }
        complain(path(key),
                 "must be " +
                     (std::is_integral_v<T> ? eng::integerWanted((long long)lo, (long long)hi)
                                            : eng::numberWanted(lo, hi)) +
                     "; using " + eng::numberText(double(out)));
    }

    void text(const char* key, std::string& out, const std::function<bool(std::string_view)>& ok,
              const char* rule) {
        const json* v = member(key);
        if (!v) return;
        // The type test must come first: get<std::string> throws on a value that is not a string.
        if (v->is_string() && ok(v->get<std::string>())) {
            out = v->get<std::string>();
            return;
        }
        // The rule text completes the sentence "must be ...", so callers phrase it that way.
        complain(path(key), std::string("must be ") + rule + "; using '" + out + "'");
    }

  private:
    const json* member(const char* key) const {
        if (!object_) return nullptr;
        auto it = object_->find(key);
        return it == object_->end() ? nullptr : &*it;
    }
    std::string path(const char* key) const { return name_ + "." + key; }
    void complain(const std::string& where, const std::string& why) const {
        eng::Log::warn("Start-up settings '" + std::string(source_) + "': '" + where + "' " + why);
    }

    std::string name_;
    std::string_view source_;
    const json* object_ = nullptr;
};

// The size is counted in bytes, so a letter outside ASCII uses up more than one of the 40 in
// UTF-8.
bool shortName(std::string_view s) {
    return !s.empty() && s.size() <= 40;
}

// A host without a path: the fixed paths are appended to it.
bool webHost(std::string_view s) {
    // This check comes first so that the "//" searched for next is there. A slash after the host
    // is refused even when nothing follows it, because the appended paths begin with their own.
    if (!plat::http::isWebAddress(s)) return false;
    std::string_view rest = s.substr(s.find("//") + 2);
    return rest.find_first_of("/?#") == std::string_view::npos;
}

// Each limit here is the accepted range for its field, in the unit its key names.
void read(const json& root, std::string_view source, StartupConfig& c) {
    Section splash(root, "splash", source);
    splash.number("firstPageSeconds", c.firstPageSeconds, 0, 60);
    Section consent(root, "consent", source);
    consent.text(
        "appKey", c.appKey, [](std::string_view s) { return isHexKey(s, 48); },
        "48 hexadecimal digits");
    consent.text("privacyPolicyUrl", c.privacyPolicyUrl, plat::http::isWebAddress,
                 "an http or https address");
    consent.text("title", c.consentTitle, shortName, "a text of 1 to 40 characters");
    Section promo(root, "promotion", source);
    promo.text("host", c.promotionHost, webHost,
               "an http or https address of a host, without a path");
    promo.text("appId", c.promotedAppId, plat::device::isAppId,
               "an application identifier (letters, digits, '.', '_', '-')");
    promo.text("title", c.promotedTitle, shortName, "a text of 1 to 40 characters");
    promo.number("maxPictureBytes", c.maxPictureBytes, 1024, 16 * 1024 * 1024);
    promo.number("maxLinkBytes", c.maxLinkBytes, 16, 64 * 1024);
    promo.number("maxPictureSide", c.maxPictureSide, 16, 8192);
    promo.number("connectTimeoutSeconds", c.connectTimeoutSeconds, 0.1, 60);
    promo.number("totalTimeoutSeconds", c.totalTimeoutSeconds, 0.1, 300);
}

// The static is built on the first call, even when that call comes from setStartupConfig, which
// then overwrites what was loaded.
StartupConfig& current() {
    static StartupConfig config = StartupConfig::load(StartupConfig::defaultFile());
    return config;
}

}  // namespace

bool isHexKey(std::string_view text, size_t digits) {
    if (text.size() != digits) return false;
    // The unsigned type matters: std::isxdigit is undefined for negative values, which a plain
    // char can hold for bytes above 127.
    for (unsigned char c : text)
        if (!std::isxdigit(c)) return false;
    return true;
}

StartupConfig StartupConfig::parse(std::string_view text, std::string_view source) {
    StartupConfig config;
    eng::JsonDocument parsed = eng::parseJson(text);
    const std::string where = "Start-up settings '" + std::string(source) + "'";
    if (!parsed) {
        eng::Log::warn(where + " are not valid JSON (" + parsed.error +
                       "); using the built-in defaults");
        return config;
    }
    const json& root = parsed.doc;
    if (!root.is_object()) {
        eng::Log::warn(where + " are not a JSON object; using the built-in defaults");
        return config;
    }
    auto version = root.find("version");
    // The range runs from kVersion to kVersion, so any other number or type yields no value, and
    // that compares unequal too.
    if (version == root.end() || eng::jsonInteger(*version, kVersion, kVersion) != kVersion) {
        eng::Log::warn(
            where + " have " +
            (version == root.end() ? std::string("no version") : "version " + version->dump()) +
            ", this build reads version " + std::to_string(kVersion) +
            "; using the built-in defaults");
        return config;
    }
    read(root, source, config);
    return config;
}

StartupConfig StartupConfig::load(const std::filesystem::path& file) {
    eng::DataFileText text = eng::readDataFile(file);
    if (!text) {
        eng::Log::warn("Start-up settings '" + file.string() + "' cannot be read (" + text.error +
                       "); using the built-in defaults");
        return {};
    }
    return parse(text.text, file.string());
}

std::filesystem::path StartupConfig::defaultFile() {
    return eng::DataRoot::get() / kFileName;
}

const StartupConfig& startupConfig() {
    return current();
}

// Assigning into the same object keeps earlier references from startupConfig valid, and they see
// the new values. Strings already copied out of it do not change.
void setStartupConfig(const StartupConfig& config) {
    current() = config;
}

// The whole object is replaced, so a member no longer in the file returns to its default instead
// of keeping its last value.
void reloadStartupConfig() {
    current() = StartupConfig::load(StartupConfig::defaultFile());
}

}  // namespace hf
