#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace eng {
class World;
class ProgressStore;
class Input;
}  // namespace eng

namespace app {

// One command of an automation script, with the line it came from.
struct ScriptCommand {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
};

struct ScriptParse {
    std::vector<ScriptCommand> commands;
    std::string error;  // "line N: ..." when the script is refused
};

// Parses a script: one command a line, blank lines and lines starting with '#' skipped. Unknown
// commands and malformed arguments are refused with their line number before anything runs.
ScriptParse parseScript(const std::string& text);

// What the script runs against; the headless runner fills it in.
struct AutomationHost {
    eng::World* world = nullptr;
    eng::ProgressStore* store = nullptr;
    eng::Input* input = nullptr;
    std::function<void(long long frames)> advance;
    // Presses the button on the active object of that name; false with a reason when impossible.
    std::function<bool(const std::string& name, std::string& why)> click;
    std::function<bool(const std::string& file)> screenshot;
};

// Runs the commands in order, printing what print/flags/tree/log show to `out`. Returns 0 when
// every command succeeded, 1 (after a clear message on `err`) at the first failed check or action.
int runScript(const std::vector<ScriptCommand>& commands, AutomationHost& host, std::ostream& out,
              std::ostream& err);

}  // namespace app
