#pragma once
#include <string>
#include <vector>

namespace app {

// Wall-clock cost of each frame, for --frame-report.
class FrameReport {
  public:
    void add(double milliseconds) { samples_.push_back(milliseconds); }
    size_t count() const { return samples_.size(); }
    // Nearest-rank percentile (p in [0, 100]); 0 with no samples.
    double percentile(double p) const;
    // "frames 600: p50 1.20 ms, p90 ..., p99 ..., max ..."
    std::string summary() const;

  private:
    std::vector<double> samples_;
};

}  // namespace app
