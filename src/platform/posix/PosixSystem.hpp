#pragma once

// The desktop's POSIX answers to the engine's seams, installed at start by the program
// (app/Game.cpp) and by the test kit; a phone's platform folder installs its own, or nothing and
// keeps the engine's portable ones.
namespace plat::posix {

// Installs PosixFiles as the engine's LocalFiles and PosixThreads as its WorkerThreads.
void usePosixSystem();

}  // namespace plat::posix
