/*
 * Fits a sprite's size to its texture; without a texture or a positive scale the size stays.
 */
#include "engine/render/SpriteRenderer.hpp"

namespace eng {

void SpriteRenderer::setTexture(TexturePtr t, float pixelsPerUnit) {
    texture = std::move(t);
    if (texture && pixelsPerUnit > 0) size = texture->size() / pixelsPerUnit;
}

}  // namespace eng
