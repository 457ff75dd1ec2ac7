#pragma once

namespace plat::device {

// This process's memory in KiB, for the soak benchmarks: resident now and the peak so far.
// 0 where the system does not say.
long residentKiB();
long peakResidentKiB();

}  // namespace plat::device
