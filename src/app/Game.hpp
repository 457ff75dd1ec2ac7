#pragma once
#include "app/CommandLine.hpp"

namespace app {

// Runs the hingefight program as the options ask: the game window, or a headless run (with an
// optional automation script). Returns the process exit code: 0 done, 1 a failed script check,
// 2 refused options (unknown scene, unusable data directory, no display), 3 stopped by an
// unexpected error (logged; the progress up to that frame is saved).
int runGame(const Options& options);

}  // namespace app
