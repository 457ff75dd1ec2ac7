/*
 * Works out how the device could reach the internet from the kernel's route tables and link state
 * files. current() collects the interfaces that own a default route, drops those whose link is
 * down and sorts the rest into mobile and local by name. The files are read again on each call, so
 * an answer is a snapshot. A file that cannot be read counts as no routes, or as a link that is
 * down.
 */
#include "platform/device/Reachability.hpp"

#include <array>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Services.hpp"

namespace plat::device {
namespace {

constexpr unsigned kRouteUp = 0x0001;
constexpr unsigned kRouteReject = 0x0200;

// stoul throws on text without digits and on overflow, but stops quietly at a bad character later
// on, hence the length check. "0003" gives 3 and "3x" gives nullopt.
std::optional<unsigned> hex(const std::string& text) {
    try {
        size_t used = 0;
        unsigned long value = std::stoul(text, &used, 16);
        if (used != text.size()) return std::nullopt;
        return unsigned(value);
    } catch (...) {
        return std::nullopt;
    }
}

std::vector<std::vector<std::string>> rows(const std::filesystem::path& file) {
    std::vector<std::vector<std::string>> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string w; words >> w;) row.push_back(w);
        if (!row.empty()) out.push_back(std::move(row));
    }
    return out;
}

// "Iface Destination Gateway Flags ..." with hexadecimal fields; the first row is the header.
std::vector<std::string> ipv4DefaultRoutes(const std::filesystem::path& procNet) {
    std::vector<std::string> out;
    auto table = rows(procNet / "route");
    for (size_t i = 1; i < table.size(); ++i) {
        const auto& r = table[i];
        if (r.size() < 8) continue;
        auto flags = hex(r[3]);
        if (r[1] == "00000000" && r[7] == "00000000" && flags && (*flags & kRouteUp) &&
            !(*flags & kRouteReject))
            out.push_back(r[0]);
    }
    return out;
}

// "dest prefix src srcprefix nexthop metric refcnt use flags iface", no header.
std::vector<std::string> ipv6DefaultRoutes(const std::filesystem::path& procNet) {
    std::vector<std::string> out;
    for (const auto& r : rows(procNet / "ipv6_route")) {
        if (r.size() < 10) continue;
        auto flags = hex(r[8]);
        // The same test in IPv6 form, with a prefix length of 00 in place of the mask.
        if (r[0] == std::string(32, '0') && r[1] == "00" && flags && (*flags & kRouteUp) &&
            !(*flags & kRouteReject))
            out.push_back(r[9]);
    }
    return out;
}

// Matches by prefix, so "wwan0" counts; substr stops at the end of a shorter name, which then does
// not match.
bool mobileLink(std::string_view name) {
    for (std::string_view prefix : {"ppp", "wwan", "rmnet", "ccmni"})
        if (name.substr(0, prefix.size()) == prefix) return true;
    return false;
}

}  // namespace

std::string_view toString(Reachability r) {
    switch (r) {
        case Reachability::NotReachable:
            return "not reachable";
        case Reachability::ViaCarrierDataNetwork:
            return "via the carrier's data network";
        case Reachability::ViaLocalAreaNetwork:
            return "via a local network";
    }
    return "?";
}

LinuxReachability::LinuxReachability(std::filesystem::path procNet,
                                     std::filesystem::path sysClassNet)
    : procNet_(std::move(procNet)), sysClassNet_(std::move(sysClassNet)) {}

// Tunnels and modems often report "unknown": they carry traffic without a link state of their own.
bool LinuxReachability::linkUp(std::string_view interface) const {
    // The name becomes a path component below, so one with a '/' is refused.
    if (interface == "lo" || interface.find('/') != std::string_view::npos) return false;
    std::ifstream in(sysClassNet_ / std::string(interface) / "operstate");
    std::string state;
    if (!(in >> state)) return false;
    return state == "up" || state == "unknown";
}

Reachability LinuxReachability::current() const {
    bool local = false, carrier = false;
    for (auto* routes : {&ipv4DefaultRoutes, &ipv6DefaultRoutes})
        for (const std::string& link : (*routes)(procNet_)) {
            if (!linkUp(link)) continue;
            (mobileLink(link) ? carrier : local) = true;
        }
    // A local link wins over a mobile one: with wlan0 and rmnet0 both up and routed, the answer is
    // the local network.
    if (local) return Reachability::ViaLocalAreaNetwork;
    return carrier ? Reachability::ViaCarrierDataNetwork : Reachability::NotReachable;
}

void setNetworkReachability(std::shared_ptr<const NetworkReachability> reachability) {
    services().reachability.install(std::move(reachability));
}

const NetworkReachability& networkReachability() {
    return services().reachability.orDefault<LinuxReachability>();
}

}  // namespace plat::device
