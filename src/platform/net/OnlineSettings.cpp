/*
 * Reads the relay's address from a JSON file and falls back to built-in values, so the caller gets
 * settings whatever the file holds. load() hands the text to parse(), which starts from the
 * defaults and replaces a field only when its value passes the check. An unreadable file or wrong
 * version drops everything, while a bad host or port costs only that field.
 */
#include "platform/net/OnlineSettings.hpp"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/DataFile.hpp"
#include "engine/DataJson.hpp"
#include "engine/DataRoot.hpp"
#include "engine/Log.hpp"

namespace plat::net {
namespace {

void complain(std::string_view source, const std::string& what) {
    eng::Log::warn("Online settings '" + std::string(source) + "': " + what);
}

}  // namespace

OnlineSettings OnlineSettings::parse(std::string_view text, std::string_view source) {
    OnlineSettings settings;
    eng::JsonDocument parsed = eng::parseJson(text);
    if (!parsed || !parsed.doc.is_object()) {
        complain(source, (parsed ? std::string("not a JSON object") : parsed.error) +
                             "; using the built-in relay");
        return settings;
    }
    const nlohmann::json& root = parsed.doc;
    auto version = root.find("version");
    // With both bounds equal, jsonInteger yields a value only for that version; otherwise the
    // empty optional compares unequal.
    if (version == root.end() || eng::jsonInteger(*version, kVersion, kVersion) != kVersion) {
        complain(source, "this build reads version " + std::to_string(kVersion) +
                             "; using the built-in relay");
        return settings;
    }
    auto relay = root.find("relay");
    // Leaving out the relay is allowed, so nothing is logged.
    if (relay == root.end()) return settings;
    if (!relay->is_object()) {
        complain(source, "relay must be an object; using the built-in relay");
        return settings;
    }
    // Host and port are judged apart: a bad host beside a good port gives the default host with
    // the file's port.
    if (auto host = relay->find("host"); host != relay->end()) {
        if (host->is_string() && isRelayHost(host->get<std::string>()))
            settings.relay.host = host->get<std::string>();
        else
            complain(source, "relay.host must be a host name or IPv4 address; using '" +
                                 settings.relay.host + "'");
    }
    if (auto port = relay->find("port"); port != relay->end()) {
        if (std::optional<long long> p = eng::jsonInteger(*port, 1, 65535))
            settings.relay.port = uint16_t(*p);
        else
            complain(source, "relay.port must be " + eng::integerWanted(1, 65535) + "; using " +
                                 std::to_string(settings.relay.port));
    }
    return settings;
}

OnlineSettings OnlineSettings::load(const std::filesystem::path& file) {
    eng::DataFileText text = eng::readDataFile(file);
    if (!text) {
        complain(file.string(), "cannot be read (" + text.error + "); using the built-in relay");
        return {};
    }
    return parse(text.text, file.string());
}

std::filesystem::path OnlineSettings::defaultFile() {
    return eng::DataRoot::get() / kFileName;
}

}  // namespace plat::net
