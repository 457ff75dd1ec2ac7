/*
 * Turns command-line words into relay options and builds the usage text, both from one table of
 * numeric switches, so that a row added there is parsed, range-checked and listed at once. The
 * parser walks the words once, takes a value for each switch but help and version, and stops at
 * the first error. A number reaches the options only after its range check, which keeps the
 * narrowing casts in the setters within range. Callers must look at `error` first, since options
 * set before a failure stay set.
 */
#include "relay/RelayOptions.hpp"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>

namespace relay {
namespace {

// The whole text must be one number from lo to hi, both included: `50x`, an empty text or a
// leading space give nothing, while `1e3` is 1000. The finite test is needed for `nan`, which
// from_chars accepts and which would slip through both range comparisons, as they are false for
// it.
std::optional<double> number(std::string_view text, double lo, double hi) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value < lo || value > hi)
        return std::nullopt;
    return value;
}

// One numeric switch: its name, its range, and where the value goes (as a number in the
// switch's own unit: seconds for times, which the limits keep in milliseconds).
struct NumberSwitch {
    const char* name;
    double lo, hi;
    // Asks for a whole value, not a spelling: `80.0` passes, `80.5` does not.
    bool integer;
    std::function<void(RelayOptions&, double)> set;
    const char* help;
};

std::vector<NumberSwitch> numberSwitches() {
    // The setters capture the member pointer by value, so they may outlive this call. Fractions of
    // a second survive: 1.5 becomes 1500 ms, and what is below a millisecond is cut off.
    auto ms = [](uint64_t RelayLimits::*field) {
        return [field](RelayOptions& o, double s) { o.limits.*field = uint64_t(s * 1000); };
    };
    auto count = [](size_t RelayLimits::*field) {
        return [field](RelayOptions& o, double v) { o.limits.*field = size_t(v); };
    };
    auto rate = [](double RelayLimits::*field) {
        return [field](RelayOptions& o, double v) { o.limits.*field = v; };
    };
    return {
        {"--port", 0, 65535, true, [](RelayOptions& o, double v) { o.port = uint16_t(v); },
         "UDP port (default 7420; 0 picks a free one)"},
        {"--max-rooms", 1, 1'000'000, true, count(&RelayLimits::maxRooms), "rooms at once"},
        {"--max-packet-bytes", 16, 4096, true, count(&RelayLimits::maxPacketBytes),
         "largest packet passed on"},
        {"--packets-per-second", 1, 10'000, false, rate(&RelayLimits::packetsPerSecond),
         "packets a second from one client"},
        {"--packet-burst", 1, 10'000, false, rate(&RelayLimits::packetBurst),
         "packets a client may send at once above its rate"},
        {"--room-idle-seconds", 1, 86'400, false, ms(&RelayLimits::roomIdleMs),
         "a room with no data this long closes"},
        {"--wait-for-guest-seconds", 1, 86'400, false, ms(&RelayLimits::waitForGuestMs),
         "a room nobody joins closes after this"},
        {"--room-lifetime-seconds", 1, 604'800, false, ms(&RelayLimits::roomLifetimeMs),
         "a room closes after this, however busy"},
        {"--request-timeout-seconds", 1, 3600, false, ms(&RelayLimits::requestTimeoutMs),
         "a client that asks for nothing is dropped after this"},
        {"--max-peers-per-address", 1, 4095, true, count(&RelayLimits::maxPeersPerAddress),
         "connections from one address"},
        {"--joins-per-minute", 0.1, 6000, false, rate(&RelayLimits::joinsPerMinutePerAddress),
         "join attempts a minute from one address"},
        {"--join-burst", 1, 10'000, false, rate(&RelayLimits::joinBurstPerAddress),
         "join attempts one address may make at once"},
        {"--join-burst", 1, 10'000, false, rate(&RelayLimits::joinBurstPerAddress),
         "join attempts one address may make at once"},
        {"--joins-per-second-overall", 0.1, 100'000, false,
         rate(&RelayLimits::joinsPerSecondOverall), "join attempts a second from everyone"},
        {"--creates-per-minute", 0.1, 6000, false, rate(&RelayLimits::createsPerMinutePerAddress),
         "rooms a minute from one address"},
        {"--create-burst", 1, 10'000, false, rate(&RelayLimits::createBurstPerAddress),
         "rooms one address may ask for at once"},
        {"--stats-seconds", 1, 86'400, false,
         [](RelayOptions& o, double s) { o.statsIntervalMs = uint64_t(s * 1000); },
         "how often a line of counters is logged"},
    };
}

// %g keeps six significant digits and no trailing zeros: 0.1 and 65535 print as they are, 1000000
// as 1e+06.
std::string shortText(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// inet_pton takes dotted IPv4 only, so a host name is refused here without any lookup.
bool ipv4Literal(const std::string& text) {
    in_addr parsed{};
    return inet_pton(AF_INET, text.c_str(), &parsed) == 1;
}

}  // namespace

ParsedRelayOptions parseRelayOptions(const std::vector<std::string>& args) {
    ParsedRelayOptions parsed;
    RelayOptions& o = parsed.options;
    const std::vector<NumberSwitch> switches = numberSwitches();
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            continue;
        }
        if (arg == "--version") {
            o.version = true;
            continue;
        }
        // Checked before the name is looked up, so a last word starting with `--` is said to need
        // a value even if no switch has that name.
        if (k + 1 >= args.size()) {
            parsed.error = arg.rfind("--", 0) == 0 ? arg + " needs a value" : "unknown argument";
            return parsed;
        }
        // The next word is the value whatever it looks like: `--port --help` fails as a bad number
        // instead of showing the help.
        const std::string& value = args[++k];
        if (arg == "--listen") {
            if (!ipv4Literal(value)) {
                parsed.error =
                    "--listen takes an IPv4 address such as 127.0.0.1 (0.0.0.0 for "
                    "every interface)";
                return parsed;
            }
            o.address = value;
            continue;
        }
        auto sw = std::find_if(switches.begin(), switches.end(),
                               [&](const NumberSwitch& s) { return arg == s.name; });
        if (sw == switches.end()) {
            // At most 64 characters of an unknown word are echoed.
            parsed.error = "unknown switch " + arg.substr(0, 64);
            return parsed;
        }
        std::optional<double> v = number(value, sw->lo, sw->hi);
        if (!v || (sw->integer && std::floor(*v) != *v)) {
            parsed.error = arg + " takes a " + (sw->integer ? "whole number" : "number") +
                           " from " + shortText(sw->lo) + " to " + shortText(sw->hi);
            return parsed;
        }
        // A switch given twice keeps the later value.
        sw->set(o, *v);
    }
    return parsed;
}

std::string relayUsage() {
    auto line = [](std::string name, const char* help) {
        name = "  " + name;
        // Pads the name to 32 characters so that the help texts line up; a longer name grows by
        // one, which keeps a space before its help.
        name.resize(std::max<size_t>(name.size() + 1, 32), ' ');
        return name + help + "\n";
    };
    std::string text =
        "usage: hingefight-relay [--listen ADDRESS] [--port N] [limits...]\n"
        "Pairs two players of Hingefight by a six-character room code and passes their\n"
        "packets between them over ENet (UDP).\n\n" +
        line("--listen ADDRESS", "IPv4 address to listen on (default 127.0.0.1; 0.0.0.0: all)");
    for (const NumberSwitch& s : numberSwitches()) text += line(std::string(s.name) + " N", s.help);
    return text + line("--version", "print the version");
}

}  // namespace relay
