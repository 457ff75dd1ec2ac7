#include "game/combat/SmoothCamera.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "game/combat/SmoothDamp.hpp"

namespace hf {
namespace {

// The depth is measured a little above the target's origin, about where a head's centre is.
constexpr float kDepthProbeRise = 0.75f;

eng::Vec3 worldPoint(const eng::GameObject& o) {
    return {o.position(), o.local().position.z};
}

}  // namespace

float SmoothCamera::viewDepthOf(eng::Vec3 point) const {
    return point.z - gameObject().local().position.z;
}

eng::Vec2 SmoothCamera::viewCentreAt(float /*depth*/) const {
    // The view is orthographic: at every depth the point under its centre lies straight ahead.
    return gameObject().position();
}

void SmoothCamera::onFrame() {
    const eng::GameObject* followed = target.get();
    if (!followed) return;
    eng::Vec3 at = worldPoint(*followed);
    float depth = viewDepthOf({at.x, at.y + kDepthProbeRise, at.z});
    eng::Vec2 aim{at.x + offsetX, at.y + offsetY};
    eng::Vec2 position = gameObject().position();
    // Where the camera must stand for the aimed point to sit in the middle of the view.
    eng::Vec2 destination = position + (aim - viewCentreAt(depth));

    eng::Vec2 speed = velocity.xy();
    position = smoothDamp(position, destination, speed, dampTime, world().time().deltaTime);
    velocity = {speed, velocity.z};
    gameObject().setPosition(position);  // keeps the camera's own z
}

}  // namespace hf
