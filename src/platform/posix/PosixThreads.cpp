#include "platform/posix/PosixThreads.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace plat::posix {

void PosixThreads::yieldToTheGame() {
#ifdef __linux__
    // Linux gives each thread a niceness of its own, named by its thread id.
    setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), 10);
#else
    WorkerThreads::yieldToTheGame();
#endif
}

void PosixThreads::giveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace plat::posix
