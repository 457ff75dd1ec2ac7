#include "platform/device/ProcessMemory.hpp"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace plat::device {

long residentKiB() {
    // Linux (and Android) publish it in pages; elsewhere the file is missing and this reads 0.
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long peakResidentKiB() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return usage.ru_maxrss;  // KiB on Linux
}

}  // namespace plat::device
