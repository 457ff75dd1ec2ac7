#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/render/Texture.hpp"

namespace eng {

// Draws a texture at its object in the world. The texture's pivot sits at the object's position
// and the sprite turns with the object's world rotation; the object's scale multiplies `size`
// and a negative scale mirrors the sprite. Without a texture it draws a plain `color` rectangle.
class SpriteRenderer : public Component {
  public:
    SpriteRenderer() = default;
    SpriteRenderer(TexturePtr texture, Vec2 size) : texture(std::move(texture)), size(size) {}

    TexturePtr texture;
    Vec2 size{1, 1};               // world units
    Color color = Color::white();  // multiplies the texture; alpha is the opacity
    int sortingOrder = 0;          // higher is drawn later; ties keep creation order
    bool visible = true;

    // Sets the texture and a size that shows it at `pixelsPerUnit` texture pixels per world unit.
    void setTexture(TexturePtr t, float pixelsPerUnit);
};

}  // namespace eng
