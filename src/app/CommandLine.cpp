#include "app/CommandLine.hpp"

#include <limits>

#include "engine/TextNumbers.hpp"
#include "platform/device/Clock.hpp"

namespace app {
namespace {

// The switches that take a name or a path.
std::string* textOption(Options& o, const std::string& name) {
    if (name == "--scene") return &o.scene;
    if (name == "--screenshot") return &o.screenshot;
    if (name == "--data-dir") return &o.dataDir;
    if (name == "--data-root") return &o.dataRoot;
    if (name == "--play") return &o.playScript;
    if (name == "--gamepad-mappings") return &o.gamepadMappings;
    return nullptr;
}

}  // namespace

std::string usage() {
    return "usage: hingefight [--fullscreen] [--data-dir DIR] [--data-root DIR]\n"
           "                  [--gamepad-mappings FILE]\n"
           "       hingefight --headless [--scene NAME] [--seconds S] [--seed N]\n"
           "                  [--screenshot FILE.png] [--data-dir DIR] [--data-root DIR]\n"
           "                  [--play FILE] [--bot] [--frame-report]\n"
           "  either form also takes [--dev] [--date YYYY-MM-DD] [--network on|off]\n";
}

ParseResult parseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options o;
    auto refuse = [&](std::string why) {
        result.error = std::move(why);
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--bot") {
            o.bot = true;
        } else if (a == "--frame-report") {
            o.frameReport = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--dev") {
            o.developer = true;
        } else if (a == "--date" && hasValue) {
            o.date = args[++i];
            if (!plat::device::LocalDate::parse(o.date))
                return refuse("--date needs a date as YYYY-MM-DD, got '" + o.date + "'");
        } else if (a == "--network" && hasValue) {
            o.network = args[++i];
            if (o.network != "on" && o.network != "off")
                return refuse("--network needs on or off, got '" + o.network + "'");
        } else if (a == "--help" || a == "-h") {
            result.help = true;
            return result;
        } else if (std::string* target = textOption(o, a); target && hasValue) {
            *target = args[++i];
            // Empty would silently mean "the default" further on: another scene, another folder.
            if (target->empty()) return refuse(a + " needs a value, got ''");
        } else if (a == "--seconds" && hasValue) {
            auto seconds = eng::readNumber(args[++i], 0, kMostSeconds);
            if (!seconds) return refuse("--seconds needs " + seconds.error);
            o.seconds = seconds.value;
        } else if (a == "--seed" && hasValue) {
            auto seed = eng::readUnsigned(args[++i], std::numeric_limits<uint64_t>::max());
            if (!seed) return refuse("--seed needs " + seed.error);
            o.seed = seed.value;
            o.seedGiven = true;
        } else {
            return refuse("unknown or incomplete argument '" + a + "'");
        }
    }
    result.options = o;
    return result;
}

}  // namespace app
