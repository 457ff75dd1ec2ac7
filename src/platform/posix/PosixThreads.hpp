#pragma once
#include "engine/WorkerThreads.hpp"

namespace plat::posix {

// The desktop's answers to the engine's WorkerThreads: the worker's own niceness raised to 10,
// below the game's thread, and glibc's heap trimmed after a render, so that megabytes of freed
// scratch buffers do not stay with the game.
class PosixThreads final : public eng::WorkerThreads {
  public:
    void yieldToTheGame() override;
    void giveBackFreedMemory() override;
};

}  // namespace plat::posix
