#include "platform/posix/PosixThreads.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace {

// The worker's own niceness, read on the worker, before and after it yields.
std::pair<int, int> nicenessAroundYield(eng::WorkerThreads& threads) {
    std::pair<int, int> seen;
    std::thread worker([&] {
        seen.first = ::getpriority(PRIO_PROCESS, ::gettid());
        threads.yieldToTheGame();
        seen.second = ::getpriority(PRIO_PROCESS, ::gettid());
    });
    worker.join();
    return seen;
}

// The music renderer's thread sits at niceness 10, below the game's thread, which is left as it
// was (the engine's own answer would give it SDL's lowest, 19).
TEST(PosixThreads, TheWorkerAloneIsNicedToTen) {
    const int game = ::getpriority(PRIO_PROCESS, 0);
    plat::posix::PosixThreads threads;
    auto [before, after] = nicenessAroundYield(threads);
    EXPECT_EQ(after, std::max(before, 10)) << "a niceness can only go up without privilege";
    EXPECT_EQ(::getpriority(PRIO_PROCESS, 0), game);
}

}  // namespace
