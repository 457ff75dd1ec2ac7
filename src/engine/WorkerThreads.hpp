#pragma once
#include <memory>

namespace eng {

// What a worker thread of the game (the music renderer) asks of the system so that it never
// costs the game a frame. These answers use SDL and standard C++ only, so they work on every
// system; a platform that can do better installs its own at start (the desktop's POSIX ones).
class WorkerThreads {
  public:
    virtual ~WorkerThreads() = default;

    // Called on the worker itself: ranks it below the game's own thread. SDL's low priority
    // (niceness 19 on Linux, the lowest there is).
    virtual void yieldToTheGame();

    // Called on the worker after it freed a lot of memory: hands what the heap keeps back to the
    // system. Gives up: standard C++ has no way to, so the freed memory stays with the process
    // for its next allocations.
    virtual void giveBackFreedMemory() {}
};

// Installs what worker threads ask of the system and returns the one installed before (null
// when it was the engine's own); null goes back to the engine's own.
std::shared_ptr<WorkerThreads> setWorkerThreads(std::shared_ptr<WorkerThreads> threads);
// The installed one, else the engine's own; kept alive for the caller while it uses it.
std::shared_ptr<WorkerThreads> workerThreads();

}  // namespace eng
