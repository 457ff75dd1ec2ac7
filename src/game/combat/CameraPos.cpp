#include "game/combat/CameraPos.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/render/Camera.hpp"

namespace hf {

float CameraPos::framingSize(float separation) const {
    return std::max(baseSize, baseSize + separation * zoomFactor * kSizePerBackUnit);
}

void CameraPos::onFixedStep() {
    eng::GameObject* a = t1.get();
    eng::GameObject* b = t2.get();
    eng::GameObject* camera = cam.get();
    if (!a || !b || !camera) return;

    // Halfway between the two: aiming at half their difference would frame neither once they
    // leave the world's origin.
    eng::Vec2 anchor = (a->position() + b->position()) / 2;
    float separation = distance(a->position(), b->position());

    // A straight-line ease: in a flat view, interpolating around the world's origin would swing
    // the camera along an arc (and has no direction at all for opposite points).
    eng::Vec2 position = eng::lerp(camera->position(), anchor, followTimeDelta);
    if (distance(position, anchor) <= kSnapDistance) position = anchor;
    camera->setPosition(position);

    if (auto* view = camera->getComponent<eng::Camera>()) {
        float size = framingSize(separation);
        float eased = eng::lerp(view->orthographicSize, size, followTimeDelta);
        view->orthographicSize = std::abs(eased - size) <= kSnapDistance ? size : eased;
    }
}

}  // namespace hf
