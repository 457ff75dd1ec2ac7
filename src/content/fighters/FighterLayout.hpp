#pragma once
#include "engine/Math.hpp"

// The fighter's proportions in world units, facing right, measured from its root (the waist):
// the soles are 1 unit below it and the top of the head 1.21 above. The art and the rig both
// read these, so a sprite always covers its collider.
namespace content::layout {

inline constexpr float kPixelsPerUnit = 128;  // painted density; sprites are shown scaled down

inline constexpr float kHeadRadius = 0.29f;
inline constexpr eng::Vec2 kHeadCentre{0.02f, 0.92f};
inline constexpr eng::Vec2 kBodyUpSize{0.48f, 0.58f};
inline constexpr eng::Vec2 kBodyUpCentre{0, 0.33f};
inline constexpr eng::Vec2 kBodyDownSize{0.42f, 0.36f};
inline constexpr eng::Vec2 kBodyDownCentre{0, -0.08f};
inline constexpr eng::Vec2 kUpperArmSize{0.16f, 0.40f};
inline constexpr eng::Vec2 kLowerArmSize{0.15f, 0.40f};
inline constexpr eng::Vec2 kUpperLegSize{0.19f, 0.46f};
inline constexpr eng::Vec2 kLowerLegSize{0.17f, 0.46f};

inline constexpr float kShoulderX = 0.29f;  // arms hang just outside the chest
inline constexpr float kHipX = 0.11f;
inline constexpr float kShieldRadius = 1.3f;

}  // namespace content::layout
