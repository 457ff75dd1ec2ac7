/*
 * Turns an outline into counter-clockwise convex pieces. splitConvex welds and straightens the
 * points, fixes the winding, then tries a fan if no corner turns right, ear clipping otherwise,
 * and a fan over the convex hull when clipping gets stuck. That order matters, because the corner
 * tests read a positive cross product as a convex corner. Nothing is kept between calls.
 */
#include "engine/physics/PolygonSplit.hpp"

#include <algorithm>

namespace eng {

namespace {

// Twice the signed area of triangle o, a, b: positive when the path turns left at a, zero when the
// points are in line.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

std::vector<Vec2> cleaned(std::span<const Vec2> in, float weld) {
    std::vector<Vec2> out;
    for (Vec2 p : in)
        if (out.empty() || distance(out.back(), p) > weld) out.push_back(p);
    while (out.size() > 1 && distance(out.front(), out.back()) <= weld) out.pop_back();
    // Collinear points add nothing but make slivers; removing one may expose another.
    for (bool removed = true; removed && out.size() >= 3;) {
        removed = false;
        for (size_t i = 0; i < out.size() && out.size() >= 3; ++i) {
            Vec2 prev = out[(i + out.size() - 1) % out.size()], next = out[(i + 1) % out.size()];
            float scale = distance(prev, next);
            // Cross product over base length is the point's distance from the line prev-next. With
            // weld 0.005, (1, 0.004) between (0, 0) and (2, 0) gives 0.008 <= 0.01 and goes. A
            // spike returning to the same point gives 0 <= 0 and goes too.
            if (std::abs(cross(prev, out[i], next)) <= weld * scale) {
                out.erase(out.begin() + long(i));
                removed = true;
            }
        }
    }
    return out;
}

bool isConvex(const std::vector<Vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i)
        if (cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) return false;
    return true;
}

std::vector<std::vector<Vec2>> fan(const std::vector<Vec2>& p, size_t maxVertices) {
    std::vector<std::vector<Vec2>> pieces;
    // Each run starts on the vertex the last one ended on, so no gap opens between pieces. Ten
    // vertices with a limit of 8 give 0..7 and then 0, 7, 8, 9. A limit of 2 would never advance,
    // hence the minimum of 3 in splitConvex.
    for (size_t start = 1; start + 1 < p.size(); start += maxVertices - 2) {
        size_t end = std::min(p.size() - 1, start + maxVertices - 2);
        std::vector<Vec2> piece{p[0]};
        piece.insert(piece.end(), p.begin() + long(start), p.begin() + long(end) + 1);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

bool isEar(const std::vector<Vec2>& p, const std::vector<size_t>& ring, size_t i) {
    size_t n = ring.size();
    Vec2 a = p[ring[(i + n - 1) % n]], b = p[ring[i]], c = p[ring[(i + 1) % n]];
    if (cross(a, b, c) <= 0) return false;
    for (size_t k = 0; k < n; ++k) {
        if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
        Vec2 q = p[ring[k]];
        // A vertex on the triangle's edge blocks the ear, but one that coincides with a corner
        // does not, so an outline may touch itself at a vertex.
        if (q != a && q != b && q != c && insideTriangle(q, a, b, c)) return false;
    }
    return true;
}

// Ear clipping; empty when the outline crosses itself and no ear can be found.
std::vector<std::vector<Vec2>> triangulate(const std::vector<Vec2>& p) {
    std::vector<size_t> ring(p.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = i;
    std::vector<std::vector<Vec2>> triangles;
    while (ring.size() > 3) {
        size_t n = ring.size(), ear = n;
        for (size_t i = 0; i < n && ear == n; ++i)
            if (isEar(p, ring, i)) ear = i;
        // Triangles cut so far are thrown away; the caller gets the whole outline or nothing.
        if (ear == n) return {};
        triangles.push_back({p[ring[(ear + n - 1) % n]], p[ring[ear]], p[ring[(ear + 1) % n]]});
        ring.erase(ring.begin() + long(ear));
    }
    triangles.push_back({p[ring[0]], p[ring[1]], p[ring[2]]});
    return triangles;
}

}  // namespace

float signedArea2(std::span<const Vec2> p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a;
}

std::vector<Vec2> convexHull(std::span<const Vec2> in) {
    std::vector<Vec2> pts(in.begin(), in.end());
    std::sort(pts.begin(), pts.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (pts.size() < 3) return pts;
    std::vector<Vec2> hull(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {  // lower chain
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // The bound in lower keeps this pass from popping the finished lower chain. The pass ends on
    // the starting point again, which the resize drops.
    for (size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {  // upper chain
        while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    hull.resize(k - 1);
    return hull;
}

PolygonSplit splitConvex(std::span<const Vec2> outline, size_t maxVertices, float weld) {
    maxVertices = std::max<size_t>(maxVertices, 3);
    std::vector<Vec2> p = cleaned(outline, weld);
    if (p.size() < 3) return {};
    if (signedArea2(p) < 0) std::reverse(p.begin(), p.end());
    if (isConvex(p)) return {fan(p, maxVertices), false};
    auto triangles = triangulate(p);
    if (!triangles.empty()) return {std::move(triangles), false};
    std::vector<Vec2> hull = cleaned(convexHull(p), weld);
    return {hull.size() >= 3 ? fan(hull, maxVertices) : std::vector<std::vector<Vec2>>{}, true};
}

}  // namespace eng
