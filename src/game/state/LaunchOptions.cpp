/*
 * Holds the process's single set of launch options, built with defaults on first use.
 */
#include "game/state/LaunchOptions.hpp"

namespace hf {

LaunchOptions& launchOptions() {
    static LaunchOptions options;
    return options;
}

}  // namespace hf
