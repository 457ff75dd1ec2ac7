/*
 * Keeps the process-wide slot behind setWorkerThreads and workerThreads in a function-local static
 * that is allocated on first use and never deleted, so calls during exit still find it.
 */
#include "engine/WorkerThreads.hpp"

#include <SDL_thread.h>

#include "engine/Seam.hpp"

namespace eng {
namespace {

Seam<WorkerThreads>& seam() {
    static Seam<WorkerThreads>& s = *new Seam<WorkerThreads>;
    return s;
}

}  // namespace

void WorkerThreads::yieldToTheGame() {
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
}

std::shared_ptr<WorkerThreads> setWorkerThreads(std::shared_ptr<WorkerThreads> threads) {
    return seam().install(std::move(threads));
}

std::shared_ptr<WorkerThreads> workerThreads() {
    return seam().get();
}

}  // namespace eng
