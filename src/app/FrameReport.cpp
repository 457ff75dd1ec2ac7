#include "app/FrameReport.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

double FrameReport::percentile(double p) const {
    if (samples_.empty()) return 0;
    std::vector<double> sorted = samples_;
    std::sort(sorted.begin(), sorted.end());
    size_t rank = size_t(std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * double(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

std::string FrameReport::summary() const {
    char line[160];
    std::snprintf(line, sizeof line,
                  "frames %zu: p50 %.2f ms, p90 %.2f ms, p99 %.2f ms, max %.2f ms", count(),
                  percentile(50), percentile(90), percentile(99), percentile(100));
    return line;
}

}  // namespace app
