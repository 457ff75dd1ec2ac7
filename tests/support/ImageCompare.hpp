#pragma once
// How far apart two pictures of the same size are.
#include <cmath>

#include "engine/render/Texture.hpp"

namespace hf::test {

// The mean over the pixels of the summed channel differences, colours weighed by their opacity
// (so that a change under a transparent pixel counts for nothing): 0 for equal pictures, 4 at most.
inline float meanDifference(const eng::Texture& a, const eng::Texture& b) {
    float sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            eng::Color p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::fabs(p.r * p.a - q.r * q.a) + std::fabs(p.g * p.a - q.g * q.a) +
                   std::fabs(p.b * p.a - q.b * q.a) + std::fabs(p.a - q.a);
        }
    return sum / float(a.width() * a.height());
}

}  // namespace hf::test
