#pragma once
#include "engine/Math.hpp"

// The fighter's proportions in world units, facing right, measured from its root (the waist):
// the soles are 1 unit below it and the top of the head 1.16 above. The art and the rig both
// read these, so a sprite always covers its collider.
namespace content::layout {

inline constexpr float kPixelsPerUnit = 128;  // painted density; sprites are shown scaled down

inline constexpr float kHeadRadius = 0.29f;
inline constexpr eng::Vec2 kHeadCentre{0.02f, 0.87f};
inline constexpr eng::Vec2 kBodyUpSize{0.48f, 0.58f};
inline constexpr eng::Vec2 kBodyUpCentre{0, 0.33f};
inline constexpr eng::Vec2 kBodyDownSize{0.42f, 0.36f};
inline constexpr eng::Vec2 kBodyDownCentre{0, -0.08f};
inline constexpr eng::Vec2 kUpperArmSize{0.16f, 0.40f};
inline constexpr eng::Vec2 kLowerArmSize{0.15f, 0.40f};
inline constexpr eng::Vec2 kUpperLegSize{0.19f, 0.46f};
inline constexpr eng::Vec2 kLowerLegSize{0.17f, 0.46f};

// Every hinge sits inside both shapes it joins: a limb lying on the floor then never has to
// reach below it to stay attached (an anchor outside the chest pulled arms into the floor).
inline constexpr eng::Vec2 kNeck{0, 0.60f};
inline constexpr eng::Vec2 kWaist{0, 0.07f};
inline constexpr float kShoulderX = 0.16f;  // the arms hang at the chest's sides
inline constexpr float kShoulderAnchorX = 0.15f;
inline constexpr float kHipX = 0.11f;
inline constexpr float kShieldRadius = 1.3f;

}  // namespace content::layout
