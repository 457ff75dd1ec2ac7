#pragma once
#include "engine/render/Texture.hpp"
#include "engine/ui/Graphic.hpp"

namespace eng {

// How much of an Image shows, for bars, timers and cooldown dials.
enum class FillMethod { None, Horizontal, Vertical, Radial };
// Where the fill grows from. Horizontal: Start = left. Vertical: Start = bottom.
// Radial: from the top, Start = clockwise, End = counter-clockwise.
enum class FillOrigin { Start, End };

// A texture, or a plain colour when there is none, in the element's rect, multiplied by `color`.
class Image : public Graphic {
  public:
    Image() = default;
    explicit Image(Color color) : color(color) {}
    explicit Image(TexturePtr texture, Color color = Color::white())
        : texture(std::move(texture)), color(color) {}

    TexturePtr texture;
    Color color = Color::white();
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Start;
    float fillAmount = 1;  // [0, 1]
    // Keeps the texture's proportions, centred in the rect.
    bool preserveAspect = false;

    void draw(Renderer& renderer, const UIFrame& frame) override;

  private:
    Rect fitted(Rect rect, const Texture& t) const;
    void drawLinear(Renderer& r, const Texture& t, Rect dest, float amount, Color c) const;
    void drawRadial(Renderer& r, const Texture& t, Rect dest, float amount, Color c) const;
};

}  // namespace eng
