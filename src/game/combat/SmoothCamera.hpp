#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"

namespace hf {

// Sits on the main camera and follows one fighter's head with a critically damped spring, so the
// view eases after the ragdoll's jerks instead of shaking with them. It also keeps the names of the
// hit-effect templates that the damage code and the spikes instantiate (world.instantiate).
class SmoothCamera : public eng::Component {
  public:
    float dampTime = 0.15f;  // about how long the camera takes to catch up, seconds
    eng::Vec3 velocity;      // the spring's speed, kept between frames
    eng::ObjectRef target;   // the followed object; nothing moves while it is empty
    float offsetX = 0;       // the aimed point relative to the target
    float offsetY = 0;

    std::string blood;  // template names of the blood and hit effects
    std::string HandKick;
    std::string HandPunch;
    std::string LegKick;
    std::string LegPunch;
    std::string HeadKick;
    std::string HeadPunch;
    std::string BodyKick;

    void onFrame() override;

  private:
    float viewDepthOf(eng::Vec3 point) const;
    eng::Vec2 viewCentreAt(float depth) const;
};

}  // namespace hf
