#include "app/CommandLine.hpp"

#include <charconv>

namespace app {
namespace {

bool parseNumber(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && out >= 0;
    } catch (...) {
        return false;
    }
}

bool parseUnsigned(const std::string& text, uint64_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string usage() {
    return "usage: hingefight [--fullscreen] [--data-dir DIR] [--data-root DIR]\n"
           "                  [--gamepad-mappings FILE]\n"
           "       hingefight --headless [--scene NAME] [--seconds S] [--seed N]\n"
           "                  [--screenshot FILE.png] [--data-dir DIR] [--data-root DIR]\n"
           "                  [--play FILE] [--bot] [--frame-report]\n";
}

ParseResult parseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--bot") {
            o.bot = true;
        } else if (a == "--frame-report") {
            o.frameReport = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--help" || a == "-h") {
            result.help = true;
            return result;
        } else if (a == "--scene" && value(o.scene)) {
        } else if (a == "--screenshot" && value(o.screenshot)) {
        } else if (a == "--data-dir" && value(o.dataDir)) {
        } else if (a == "--data-root" && value(o.dataRoot)) {
        } else if (a == "--play" && value(o.playScript)) {
        } else if (a == "--gamepad-mappings" && value(o.gamepadMappings)) {
        } else if (a == "--seconds" && value(v)) {
            if (!parseNumber(v, o.seconds)) {
                result.error = "--seconds needs a non-negative number, got '" + v + "'";
                return result;
            }
        } else if (a == "--seed" && value(v)) {
            if (!parseUnsigned(v, o.seed)) {
                result.error = "--seed needs a non-negative integer, got '" + v + "'";
                return result;
            }
            o.seedGiven = true;
        } else {
            result.error = "unknown or incomplete argument '" + a + "'";
            return result;
        }
    }
    result.options = o;
    return result;
}

}  // namespace app
