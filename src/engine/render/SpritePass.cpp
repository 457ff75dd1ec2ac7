/*
 * Turns a world's sprites into textured draws on the renderer. Disabled, hidden and fully
 * transparent sprites are filtered out first, the rest are sorted, and each is then converted from
 * world units to output pixels. The output size and the pixels per unit are read once, so the
 * whole pass shares one scale.
 */
#include "engine/render/SpritePass.hpp"

#include <algorithm>
#include <cmath>

#include "engine/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace eng {

namespace {

void drawOne(const SpriteRenderer& s, const Camera& camera, Vec2 viewport, float ppu, Renderer& r) {
    const GameObject& o = s.gameObject();
    Vec2 scale = o.lossyScale();
    float w = std::fabs(scale.x * s.size.x) * ppu, h = std::fabs(scale.y * s.size.y) * ppu;
    if (w <= 0 || h <= 0) return;
    const Texture& texture = s.texture ? *s.texture : *Texture::whitePixel();
    bool flipX = scale.x * s.size.x < 0, flipY = scale.y * s.size.y < 0;
    // The pivot is a fraction of the image: at x = 0.25 in a sprite 80 pixels wide it lies 20
    // pixels from the left, or 60 when flipped.
    Vec2 pivot = texture.pivot();
    // Mirroring moves the pivot to the mirrored spot of the image, so the sprite flips about it.
    Vec2 p{(flipX ? 1 - pivot.x : pivot.x) * w, (flipY ? 1 - pivot.y : pivot.y) * h};
    Vec2 at = camera.worldToScreen(o.position(), viewport);
    // The renderer drops what the view does not show.
    r.drawTextureRotated(texture, {at.x - p.x, at.y - p.y, w, h}, p, o.rotation(), flipX, flipY,
                         s.color);
}

}  // namespace

void drawSprites(const World& world, const Camera& camera, Renderer& renderer) {
    std::vector<SpriteRenderer*> sprites;
    for (SpriteRenderer* s : world.findComponents<SpriteRenderer>())
        if (s->enabled() && s->visible && s->color.a > 0) sprites.push_back(s);
    // The sort must be stable, or sprites with equal orders could swap places.
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const SpriteRenderer* a, const SpriteRenderer* b) {
                         return a->sortingOrder < b->sortingOrder;
                     });
    Vec2 viewport = renderer.outputSize();
    float ppu = camera.pixelsPerUnit(viewport);
    for (const SpriteRenderer* s : sprites) drawOne(*s, camera, viewport, ppu, renderer);
}

}  // namespace eng
