#include <string>

#include <nlohmann/json.hpp>

#include "engine/DataFile.hpp"
#include "engine/DataJson.hpp"
#include "engine/Log.hpp"
#include "platform/purchases/LocalStore.hpp"

namespace plat::purchases {
namespace {

using json = nlohmann::json;

constexpr double kLongestDelay = 60;
constexpr int kVersion = 1;

void complain(std::string_view source, const std::string& where, const std::string& what) {
    eng::Log::warn("local store: " + std::string(source) + ": " + where + ": " + what +
                   "; keeping the default");
}

std::optional<InitializationFailureReason> failureNamed(std::string_view name) {
    // Matching against reasonName() keeps the accepted spellings equal to the names logged
    // elsewhere; a reason left out of this list cannot be chosen in the file.
    for (auto r : {InitializationFailureReason::PurchasingUnavailable,
                   InitializationFailureReason::NoProductsAvailable,
                   InitializationFailureReason::AppNotKnown})
        if (reasonName(r) == name) return r;
    return std::nullopt;
}

void readCatalogue(const json& doc, LocalStoreSettings& out, std::string_view source) {
    if (!doc.contains("catalogue")) return;
    const json& table = doc["catalogue"];
    if (!table.is_object()) return complain(source, "catalogue", "expected an object by product");
    // Filled apart from out.catalogue, so a bad entry found halfway leaves the defaults whole. On
    // success it replaces them without merging: a file listing just no_ads leaves a store with one
    // product.
    decltype(out.catalogue) catalogue;
    for (auto it = table.begin(); it != table.end(); ++it) {
        const json& p = it.value();
        if (!p.is_object() || !p.contains("title") || !p["title"].is_string() ||
            !p.contains("price") || !p["price"].is_string())
            return complain(source, "catalogue." + it.key(),
                            "expected {\"title\": text, \"price\": text}");
        catalogue[it.key()] = {p["title"], p["price"]};
    }
    out.catalogue = std::move(catalogue);
}

}  // namespace

LocalStoreSettings LocalStoreSettings::parse(std::string_view text, std::string_view source) {
    LocalStoreSettings out;
    eng::JsonDocument parsed = eng::parseJson(text);
    if (!parsed || !parsed.doc.is_object()) {
        complain(source, "the file", parsed ? "expected an object" : parsed.error);
        return out;
    }
    const json& doc = parsed.doc;
    // A version this build does not know may mean its fields differently; each still reads as
    // before, but the player's log says why the store behaves as it does.
    if (!doc.contains("version") ||
        eng::jsonInteger(doc["version"], kVersion, kVersion) != kVersion)
        eng::Log::warn("local store: " + std::string(source) + ": " +
                       (doc.contains("version") ? "version " + doc["version"].dump()
                                                : std::string("no version")) +
                       ", this build reads version " + std::to_string(kVersion) +
                       "; reading what it knows");
    if (doc.contains("initDelaySeconds")) {
        auto delay = eng::jsonNumber(doc["initDelaySeconds"], 0, kLongestDelay);
        if (delay)
            out.initDelaySeconds = *delay;
        else
            complain(source, "initDelaySeconds", "expected " + eng::numberWanted(0, kLongestDelay));
    }
    if (doc.contains("initFailure")) {
        const json& f = doc["initFailure"];
        auto reason = f.is_string() ? failureNamed(f.get<std::string>()) : std::nullopt;
        if (f.is_string() && f.get<std::string>().empty())
            out.initFailure.reset();
        else if (reason)
            out.initFailure = reason;
        else
            complain(source, "initFailure",
                     "expected \"\", \"PurchasingUnavailable\", \"NoProductsAvailable\" or "
                     "\"AppNotKnown\"");
    }
    if (doc.contains("declinePayments")) {
        if (doc["declinePayments"].is_boolean())
            out.declinePayments = doc["declinePayments"];
        else
            complain(source, "declinePayments", "expected true or false");
    }
    if (doc.contains("storeName")) {
        const json& s = doc["storeName"];
        if (s.is_string() && (s == kGooglePlay || s == kAppleAppStore))
            out.storeName = s;
        else
            complain(source, "storeName", "expected \"GooglePlay\" or \"AppleAppStore\"");
    }
    readCatalogue(doc, out, source);
    return out;
}

LocalStoreSettings LocalStoreSettings::load(const std::filesystem::path& file) {
    // No file is no fault; a link to nowhere, or a loop of links, is a file somebody meant.
    std::error_code ec;
    const auto link = std::filesystem::symlink_status(file, ec).type();
    if (link == std::filesystem::file_type::not_found) return {};
    if (link == std::filesystem::file_type::symlink && !std::filesystem::exists(file, ec)) {
        complain(file.string(), "the file",
                 ec ? "a link that cannot be followed (" + ec.message() + ")"
                    : std::string("a link to nothing"));
        return {};
    }
    eng::DataFileText read = eng::readDataFile(file);
    if (!read) {
        complain(file.string(), "the file", read.error);
        return {};
    }
    return parse(read.text, file.string());
}

}  // namespace plat::purchases
