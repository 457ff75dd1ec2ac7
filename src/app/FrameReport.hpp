#pragma once
#include <string>
#include <vector>

namespace app {

// Wall-clock cost of each frame, for --frame-report, with the parts spent in the physics step and
// in drawing; the rest is the scripts' (and the engine's own bookkeeping).
class FrameReport {
  public:
    struct Frame {
        double total = 0, physics = 0, drawing = 0;  // milliseconds
    };
    void add(double milliseconds) { add(Frame{milliseconds}); }
    void add(Frame frame) { frames_.push_back(frame); }
    size_t count() const { return frames_.size(); }
    // Nearest-rank percentile (p in [0, 100]) of the whole frames; 0 with no samples.
    double percentile(double p) const;
    // The slowest frame but the first (which also builds the scene and paints what it shows).
    double worstAfterFirst() const;
    // "frames 600: p50 1.20 ms, p90 ..., p99 ..., max ...", then a line with the p50 of the parts,
    // one with the first frame and the worst after it, and the five worst after it, split.
    std::string summary() const;

  private:
    std::string worstFrames(size_t count) const;
    std::vector<Frame> frames_;
};

}  // namespace app
