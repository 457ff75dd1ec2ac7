// Every test runs with the desktop's own answers to the engine's seams, as the game does (it
// installs them at start in app/Game.cpp); a test of the engine's portable answers takes them
// away for itself and puts them back. Compiled into both test programs.
#include "platform/posix/PosixSystem.hpp"

namespace {

[[maybe_unused]] const bool kInstalled = (plat::posix::usePosixSystem(), true);

}  // namespace
