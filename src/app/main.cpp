/*
 * Turns the command line into an exit code: help and version print to stdout and succeed,
 * otherwise the game runs.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.hpp"
#include "app/Game.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::parseCommandLine(args);
    if (parsed.help) {
        std::cout << app::usage();
        return 0;
    }
    if (parsed.version) {
        std::cout << app::versionText();
        return 0;
    }
    // 2 is also runGame's code for refused options.
    if (!parsed.options) {
        std::cerr << "hingefight: " << parsed.error << "\n" << app::usage();
        return 2;
    }
    return app::runGame(*parsed.options);
}
