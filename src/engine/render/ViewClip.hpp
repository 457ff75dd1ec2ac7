#pragma once
#include <array>

#include "engine/render/Rect.hpp"

namespace eng {

// A run of whole texels [src0, src1) shown over output pixels [dst0, dst1).
struct TexelSpan {
    int src0 = 0, src1 = 0;
    float dst0 = 0, dst1 = 0;
};

// The pieces of one axis of a draw that the view [0, view) shows, at most three.
struct SpanList {
    std::array<TexelSpan, 3> spans{};
    int count = 0;
    void add(TexelSpan s) {
        if (s.src1 > s.src0 && s.dst1 > s.dst0) spans[size_t(count++)] = s;
    }
};

// Cuts texels [src0, src1) drawn over [dst0, dst1) down to what the view [0, view) shows.
//
// A draw wholly inside the view comes back as it was. Otherwise the cut keeps whole texels, so
// each piece samples the texture exactly as the whole draw would:
// - `wholePixels` off: one piece, from the first to the last texel the view touches; its ends
//   may stick out of the view by less than a texel (a GPU clips that for free).
// - `wholePixels` on: pieces with whole-pixel ends inside the view, for SDL's software renderer,
//   which scales a draw that crosses the edge of its surface through a temporary surface of the
//   whole destination. The texels fully in view make the middle piece; the texel cut by each
//   edge is stretched over its visible pixels alone.
SpanList clipSpans(float dst0, float dst1, int src0, int src1, float view, bool wholePixels);

// True when `dest` has no pixel inside a view of the given size.
inline bool outsideView(Rect dest, Vec2 view) {
    return dest.right() <= 0 || dest.bottom() <= 0 || dest.x >= view.x || dest.y >= view.y;
}

}  // namespace eng
