/*
 * Maps between world units and viewport pixels with the single scale from pixelsPerUnit, so both
 * axes stretch alike and the two conversions invert each other.
 */
#include "engine/render/Camera.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"

namespace eng {

Camera* Camera::main(const World& world) {
    for (Camera* c : world.findComponents<Camera>())
        if (c->isMain && c->enabled()) return c;
    return nullptr;
}

Vec2 Camera::center() const {
    return gameObject().position();
}

float Camera::pixelsPerUnit(Vec2 viewport) const {
    // The floor keeps a zero or negative size from dividing by zero or flipping the picture.
    float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    // With size 5 and narrowestAspect 1, a 400x800 viewport gets 400 / 10 = 40 pixels per unit: 10
    // units across, 20 high.
    if (viewport.y > 0 && narrowestAspect > 0 && viewport.x / viewport.y < narrowestAspect)
        return viewport.x / (2 * size * narrowestAspect);
    return viewport.y / (2 * size);
}

Vec2 Camera::worldToScreen(Vec2 world, Vec2 viewport) const {
    float ppu = pixelsPerUnit(viewport);
    Vec2 d = world - center();
    return {viewport.x / 2 + d.x * ppu, viewport.y / 2 - d.y * ppu};
}

Vec2 Camera::screenToWorld(Vec2 screen, Vec2 viewport) const {
    float ppu = pixelsPerUnit(viewport);
    return center() + Vec2{(screen.x - viewport.x / 2) / ppu, (viewport.y / 2 - screen.y) / ppu};
}

Vec2 Camera::halfExtents(Vec2 viewport) const {
    float ppu = pixelsPerUnit(viewport);
    return {viewport.x / 2 / ppu, viewport.y / 2 / ppu};
}

}  // namespace eng
