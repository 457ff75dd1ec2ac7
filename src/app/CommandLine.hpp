#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The longest headless run, and the most an automation script may advance in one command: eleven
// and a half days of frames, far beyond any test or soak, and well inside the frame counter.
inline constexpr double kMostSeconds = 1'000'000;
inline constexpr long long kMostFrames = 60'000'000;

// The exit codes besides 0 (done), 1 (a script check failed), 2 (refused input) and 3 (stopped
// by an error): the picture asked for with --screenshot could not be written; progress was left
// unsaved at the end (the disk was full, the data folder unusable).
inline constexpr int kExitScreenshotFailed = 4;
inline constexpr int kExitProgressUnsaved = 5;

// What the `hingefight` program was asked to do.
struct Options {
    bool headless = false;
    std::string scene;   // empty: the start-up scene, "Splash"
    double seconds = 0;  // headless run length; 0 with no script means one frame
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string screenshot;       // PNG written at the end of a headless run
    std::string dataDir;          // overrides the progress store's directory
    std::string dataRoot;         // overrides where the game's data files are found
    std::string playScript;       // automation script for the headless runner
    std::string gamepadMappings;  // community mapping database file
    bool frameReport = false;
    bool bot = false;
    bool fullscreen = false;
    bool developer = false;  // --dev
    std::string date;        // --date YYYY-MM-DD: the day the game believes it is
    std::string network;     // --network on|off: overrides the device's reachability
    // --locale ru,en: the system's preferred languages, most preferred first; unset, a window
    // asks the system and a headless run (a test) has none, so it never hangs on the machine's.
    std::optional<std::vector<std::string>> locale;
    // --size WxH: the window's size, or the headless picture's; 0 keeps the remembered window
    // size (1280x720 the first time) and the headless 1280x720.
    int windowWidth = 0, windowHeight = 0;
    // --netplay host|join CODE: the duel with a friend on another device, through the relay
    // given with --relay HOST:PORT (else the one data/online.json names). The host's room code
    // goes to stdout, and to --room-code-file where given; --netplay-report writes what the
    // match measured as JSON at the end.
    enum class Netplay { Off, Host, Join };
    Netplay netplay = Netplay::Off;
    std::string roomCode;  // the guest's, checked at parsing
    std::string relay;     // checked at parsing
    std::string roomCodeFile, netplayReport;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
    bool help = false;
    bool version = false;
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
std::string usage();
// "hingefight 0.1.0" and what the program is, for --version.
std::string versionText();

}  // namespace app
