/*
 * Turns the recorded frame times into report text. summary() pulls one figure per frame into a
 * fresh vector with column(), ranks it with nearestRank(), and appends the list from
 * worstFrames(). Sorting touches only copies or indices, so frames_ keeps its recorded order and
 * index 0 stays the first frame.
 */
#include "app/FrameReport.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

namespace {

double nearestRank(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // Five samples at p 50 give ceil(2.5) = 3, the third smallest, at index 2. At p 0 the rank is
    // 0, which the clamp below lifts to 1 so the index can't wrap.
    size_t rank = size_t(std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * double(v.size())));
    return v[std::clamp<size_t>(rank, 1, v.size()) - 1];
}

template <class Part>
std::vector<double> column(const std::vector<FrameReport::Frame>& frames, Part part) {
    std::vector<double> out;
    out.reserve(frames.size());
    for (const auto& f : frames) out.push_back(part(f));
    return out;
}

}  // namespace

double FrameReport::percentile(double p) const {
    return nearestRank(column(frames_, [](const Frame& f) { return f.total; }), p);
}

double FrameReport::worstAfterFirst() const {
    double worst = 0;
    for (size_t i = 1; i < frames_.size(); ++i) worst = std::max(worst, frames_[i].total);
    return worst;
}

std::string FrameReport::worstFrames(size_t count) const {
    std::vector<size_t> order;
    for (size_t i = 1; i < frames_.size(); ++i) order.push_back(i);
    count = std::min(count, order.size());
    // Only the first count indices get sorted; the limit above keeps the middle iterator within
    // the vector.
    std::partial_sort(order.begin(), order.begin() + long(count), order.end(),
                      [&](size_t a, size_t b) { return frames_[a].total > frames_[b].total; });
    std::string out;
    char line[160];
    for (size_t k = 0; k < count; ++k) {
        const Frame& f = frames_[order[k]];
        std::snprintf(line, sizeof line,
                      "\n  frame %zu: %.2f ms (scripts %.2f, physics %.2f, drawing %.2f)", order[k],
                      f.total, std::max(0.0, f.total - f.physics - f.drawing), f.physics,
                      f.drawing);
        out += line;
    }
    return out;
}

std::string FrameReport::summary() const {
    char line[480];
    // What physics and drawing leave of the total: 10 ms with 3 and 5 gives 2. Each part's median
    // is taken separately, so the three need not add up to the overall p50.
    auto scripts = [](const Frame& f) { return std::max(0.0, f.total - f.physics - f.drawing); };
    std::snprintf(line, sizeof line,
                  "frames %zu: p50 %.2f ms, p90 %.2f ms, p99 %.2f ms, max %.2f ms\n"
                  "  p50 of the parts: scripts %.2f ms, physics %.2f ms, drawing %.2f ms\n"
                  "  first frame %.2f ms; worst after it %.2f ms, %.2f x p50",
                  count(), percentile(50), percentile(90), percentile(99), percentile(100),
                  nearestRank(column(frames_, scripts), 50),
                  nearestRank(column(frames_, [](const Frame& f) { return f.physics; }), 50),
                  nearestRank(column(frames_, [](const Frame& f) { return f.drawing; }), 50),
                  frames_.empty() ? 0.0 : frames_[0].total, worstAfterFirst(),
                  percentile(50) > 0 ? worstAfterFirst() / percentile(50) : 0.0);
    // Each worst-frame entry starts with its own newline, so none is added here.
    return line + worstFrames(5);
}

}  // namespace app
