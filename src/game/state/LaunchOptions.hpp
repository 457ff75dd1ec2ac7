#pragma once

namespace hf {

// How the program was started, for the few things that differ for developers. Set once by the
// program before the first scene; tests set and reset it.
struct LaunchOptions {
    bool developer = false;  // --dev: the hub shows its wallet-filling test button
};

LaunchOptions& launchOptions();

}  // namespace hf
