#include "engine/render/ViewClip.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Within this much of a texel edge counts as on it, so float noise does not cost a piece.
constexpr float kEdgeSlack = 1e-3f;

SpanList exactCut(float d0, float k, int s0, int s1, float v0, float v1) {
    int a = s0 + int(std::floor((v0 - d0) / k + kEdgeSlack));
    int b = s0 + int(std::ceil((v1 - d0) / k - kEdgeSlack));
    a = std::clamp(a, s0, s1 - 1);
    b = std::clamp(b, a + 1, s1);
    SpanList out;
    out.add({a, b, d0 + float(a - s0) * k, d0 + float(b - s0) * k});
    return out;
}

SpanList pixelCut(float d0, float k, int s0, int s1, float v0, float v1) {
    float p0 = std::round(v0), p1 = std::round(v1);
    SpanList out;
    if (p1 <= p0) return out;
    auto edge = [&](int t) { return std::round(d0 + float(t - s0) * k); };
    // a: the first texel that starts in view; b: where the last texel that ends in view ends.
    int a = std::clamp(s0 + int(std::ceil((p0 - d0) / k - kEdgeSlack)), s0, s1);
    int b = std::clamp(s0 + int(std::floor((p1 - d0) / k + kEdgeSlack)), s0, s1);
    if (a > b) {  // the view lies inside one texel
        out.add({b, b + 1, p0, p1});
        return out;
    }
    float ea = std::max(edge(a), p0), eb = std::min(edge(b), p1);
    if (a > s0) out.add({a - 1, a, p0, ea});
    out.add({a, b, ea, eb});
    if (b < s1) out.add({b, b + 1, eb, p1});
    return out;
}

}  // namespace

SpanList clipSpans(float d0, float d1, int s0, int s1, float view, bool wholePixels) {
    SpanList out;
    if (wholePixels) {
        // SDL's software renderer truncates the position and the size, each on its own.
        float w = std::trunc(d1 - d0);
        d0 = std::trunc(d0);
        d1 = d0 + w;
    }
    if (!(d1 > d0) || s1 <= s0 || d1 <= 0 || d0 >= view) return out;
    if (d0 >= 0 && d1 <= view) {
        out.add({s0, s1, d0, d1});
        return out;
    }
    float k = (d1 - d0) / float(s1 - s0);
    float v0 = std::max(d0, 0.0f), v1 = std::min(d1, view);
    return wholePixels ? pixelCut(d0, k, s0, s1, v0, v1) : exactCut(d0, k, s0, s1, v0, v1);
}

}  // namespace eng
