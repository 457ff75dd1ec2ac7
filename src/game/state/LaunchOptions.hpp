#pragma once

namespace hf {

// How the program was started, for the few things that differ for developers. Set once by the
// program before the first scene; it is part of the match state, so a reset of that clears it.
struct LaunchOptions {
    bool developer = false;  // --dev: the hub shows its wallet-filling test button
};

LaunchOptions& launchOptions();

}  // namespace hf
