/*
 * Turns the program's arguments into Options and supplies the help and version texts.
 * parseCommandLine goes through the words once from left to right, and a switch that takes a value
 * moves the index on to it. Values with a fixed form are checked on the spot, and the first bad
 * one ends the parse with an error. Rules between switches are tested after the loop, and only
 * then are the options put in the result.
 */
#include "app/CommandLine.hpp"

#include <algorithm>
#include <limits>

#include "engine/TextNumbers.hpp"
#include "net/RoomCode.hpp"
#include "platform/device/Clock.hpp"
#include "platform/net/EnetLink.hpp"

namespace app {
namespace {

// The switches that take a name or a path.
std::string* textOption(Options& o, const std::string& name) {
    // The pointer leads into the caller's Options, so one branch of the parser can fill all these
    // fields. Null means the name is not one of these switches. A new switch that takes free text
    // needs only a field and a line here to be parsed.
    if (name == "--scene") return &o.scene;
    if (name == "--screenshot") return &o.screenshot;
    if (name == "--data-dir") return &o.dataDir;
    if (name == "--data-root") return &o.dataRoot;
    if (name == "--play") return &o.playScript;
    if (name == "--gamepad-mappings") return &o.gamepadMappings;
    if (name == "--room-code-file") return &o.roomCodeFile;
    if (name == "--netplay-report") return &o.netplayReport;
    return nullptr;
}

}  // namespace

// Written by hand apart from the parser, so a new switch or exit code has to be added here as
// well. --size appears twice because it sets the window in one case and the picture in the other.
std::string usage() {
    return "Usage: hingefight [OPTION]...\n"
           "A physics fighting game of ragdolls steered by the head.\n"
           "\n"
           "Window:\n"
           "  --fullscreen             start in fullscreen (F11 or Alt+Enter toggles it)\n"
           "  --size WxH               window size, e.g. 360x640 (the last size is remembered)\n"
           "  --gamepad-mappings FILE  extra gamepad mappings in SDL's text format\n"
           "\n"
           "Headless runs (no display, fixed 1/60 s frames, silent audio):\n"
           "  --headless               run without a window\n"
           "  --scene NAME             start in that scene (default: the title, \"Splash\")\n"
           "  --seconds S              run S seconds of game time (0 to 1000000)\n"
           "  --seed N                 seed the random generator\n"
           "  --screenshot FILE.png    save the last frame as a picture\n"
           "  --size WxH               size of that picture (default 1280x720)\n"
           "  --bot                    let the computer steer the player's fighter\n"
           "  --frame-report           print frame-time percentiles at the end\n"
           "\n"
           "The duel with a friend on another device (frames then run in real time):\n"
           "  --netplay host           open a room and print its six-character code\n"
           "  --netplay join CODE      join the room a friend opened\n"
           "  --relay HOST:PORT        the relay to meet at (default: data/online.json)\n"
           "  --room-code-file FILE    also write the host's room code to FILE\n"
           "  --netplay-report FILE    write the match's figures to FILE as JSON\n"
           "\n"
           "Either way:\n"
           "  --play FILE              run an automation script (see the README); in a window\n"
           "                           it runs in real time\n"
           "  --data-dir DIR           keep progress and the log in DIR (default\n"
           "                           $XDG_DATA_HOME/hingefight, or ~/.local/share/hingefight)\n"
           "  --data-root DIR          read the game's data tables and fonts from DIR, or\n"
           "                           from DIR packed into one tar file (make pack)\n"
           "  --date YYYY-MM-DD        the day the game believes it is\n"
           "  --network on|off         whether the device is said to be online\n"
           "  --locale CODES           the system's preferred languages, most preferred\n"
           "                           first, e.g. fr or de,en (headless runs: none unless\n"
           "                           given)\n"
           "  --dev                    show the developers' buttons\n"
           "  -h, --help               show this help and exit\n"
           "  --version                show the version and exit\n"
           "\n"
           "Exit codes: 0 done, 1 a script check failed, 2 refused input, 3 stopped by an error,\n"
           "4 the screenshot could not be written, 5 progress could not be saved.\n";
}

std::string versionText() {
#ifdef HF_VERSION
    // HF_VERSION has to expand to a C string, quotes included; a build that does not define it
    // reports "unknown".
    const char* version = HF_VERSION;
#else
    const char* version = "unknown";
#endif
    return std::string("hingefight ") + version + "\n";
}

namespace {

// "fr" or "de,en": ISO 639 codes of two or three lower-case letters; nullopt for anything else.
std::optional<std::vector<std::string>> readLanguages(const std::string& text) {
    std::vector<std::string> codes;
    size_t start = 0;
    // The "<=" gives an empty last piece its turn. For "de," the second pass starts at 3, the
    // text's length, cuts an empty code and refuses it; an empty text is refused the same way. For
    // "de,en" the start goes 0, 3, 6 and the loop ends.
    while (start <= text.size()) {
        // Without a further comma find gives npos, which min turns into the end of the text.
        size_t comma = std::min(text.find(',', start), text.size());
        std::string code = text.substr(start, comma - start);
        bool letters =
            std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        if (code.size() < 2 || code.size() > 3 || !letters) return std::nullopt;
        codes.push_back(std::move(code));
        start = comma + 1;
    }
    return codes;
}

// "WxH" with each side from 1 to 16384; false for anything else.
bool readSize(const std::string& text, int& width, int& height) {
    // Splits at the first small x, so "360x640" gives 360 and 640, while a capital X is refused.
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    auto w = eng::readUnsigned(text.substr(0, x), 16384);
    auto h = eng::readUnsigned(text.substr(x + 1), 16384);
    // The reader accepts 0, but in Options a size of 0 means that none was given, so it is refused
    // here. The outputs are written only once both sides have passed.
    if (!w || !h || w.value == 0 || h.value == 0) return false;
    width = int(w.value);
    height = int(h.value);
    return true;
}

}  // namespace

// The first element has to be an argument, not the program's name, because the loop starts at 0.
// When a switch that takes a value is repeated, the later value replaces the earlier one.
ParseResult parseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options o;
    // Leaves result.options empty, which is how the caller can tell a refusal from a finished
    // parse.
    auto refuse = [&](std::string why) {
        result.error = std::move(why);
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A switch that needs a value but comes last matches none of the branches asking for
        // hasValue and ends in the final refusal as incomplete. The next word is taken as the
        // value whatever it looks like.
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
            // The parsed date is used only as a test; Options keeps the text.
            if (!plat::device::LocalDate::parse(o.date))
                return refuse("--date needs a date as YYYY-MM-DD, got '" + o.date + "'");
        } else if (a == "--network" && hasValue) {
            o.network = args[++i];
            if (o.network != "on" && o.network != "off")
                return refuse("--network needs on or off, got '" + o.network + "'");
        } else if (a == "--locale" && hasValue) {
            o.locale = readLanguages(args[++i]);
            // The index has already moved on, so args[i] in the message is the refused value, not
            // the switch.
            if (!o.locale)
                return refuse("--locale needs language codes such as fr or de,en, got '" + args[i] +
                              "'");
        } else if (a == "--netplay" && hasValue) {
            const std::string& role = args[++i];
            if (role == "host") {
                // Here the role is the only value. Joining takes one more word, hence the second
                // bounds test below; "join" as the last word falls through to the refusal.
                o.netplay = Options::Netplay::Host;
            } else if (role == "join" && i + 1 < args.size()) {
                o.netplay = Options::Netplay::Join;
                o.roomCode = args[++i];
                if (!net::parseRoomCode(o.roomCode))
                    return refuse(
                        "--netplay join needs a room code of six letters and digits, "
                        "got '" +
                        o.roomCode + "'");
            } else {
                return refuse("--netplay needs host, or join and a room code");
            }
        } else if (a == "--relay" && hasValue) {
            o.relay = args[++i];
            if (!plat::net::parseRelayAddress(o.relay))
                return refuse("--relay needs HOST:PORT, got '" + o.relay + "'");
        } else if (a == "--help" || a == "-h") {
            // Returns at once, so later arguments are not looked at, though a bad one before this
            // is still refused. Both options and error stay empty, so the caller has to look at
            // help and version before taking empty options for a refusal.
            result.help = true;
            return result;
        } else if (a == "--version") {
            result.version = true;
            return result;
        } else if (a == "--size" && hasValue) {
            // Fills the fields of o directly; the window and the headless picture share them.
            if (!readSize(args[++i], o.windowWidth, o.windowHeight))
                return refuse("--size needs WIDTHxHEIGHT from 1x1 to 16384x16384, got '" + args[i] +
                              "'");
        } else if (std::string* target = textOption(o, a); target && hasValue) {
            *target = args[++i];
            // Empty would silently mean "the default" further on: another scene, another folder.
            if (target->empty()) return refuse(a + " needs a value, got ''");
        } else if (a == "--seconds" && hasValue) {
            auto seconds = eng::readNumber(args[++i], 0, kMostSeconds);
            if (!seconds) return refuse("--seconds needs " + seconds.error);
            o.seconds = seconds.value;
        } else if (a == "--seed" && hasValue) {
            // The whole 64-bit range is allowed, 0 included, so seedGiven is what tells "--seed 0"
            // from no seed at all.
            auto seed = eng::readUnsigned(args[++i], std::numeric_limits<uint64_t>::max());
            if (!seed) return refuse("--seed needs " + seed.error);
            o.seed = seed.value;
            o.seedGiven = true;
        } else {
            return refuse("unknown or incomplete argument '" + a + "'");
        }
    }
    // Tested after the loop because the switches may come in any order: "--relay HOST:PORT
    // --netplay host" is as valid as the reverse.
    if (o.netplay == Options::Netplay::Off &&
        (!o.relay.empty() || !o.roomCodeFile.empty() || !o.netplayReport.empty()))
        return refuse("--relay, --room-code-file and --netplay-report go with --netplay");
    // Set only here, so options that are present have passed all the checks above.
    result.options = o;
    return result;
}

}  // namespace app
