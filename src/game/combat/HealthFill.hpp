#pragma once
#include "engine/Math.hpp"

namespace hf {

inline constexpr int kFullHealth = 100;

// The fill of a health bar: health over 100, kept in [0, 1] so that an overkilled fighter shows
// an empty bar and a boosted one a full bar.
inline constexpr float healthFill(int health) {
    return eng::clamp01(float(health) / float(kFullHealth));
}

}  // namespace hf
