#pragma once
#include <string>

#include "engine/render/TextRenderer.hpp"
#include "engine/ui/Graphic.hpp"

namespace eng {

// Where a text lands in its frame: the style it is set in (its size after any shrinking to
// fit) and the rect of its rasterised lines, in output pixels. No image: nothing to draw.
struct TextPlacement {
    TextStyle style;
    const TextImage* image = nullptr;
    Rect ink;
};

enum class TextAlign {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

// A UTF-8 string in DejaVu Sans, placed in its element's rect by `align`. With `wrap` on, lines
// break at the rect's width (and always at '\n'); lines are aligned as the block is. Text never
// blocks pointers, so a button's label does not steal its clicks.
class Text : public Graphic {
  public:
    Text() = default;
    explicit Text(std::string text, float fontSize = 32, Color color = Color::white())
        : text(std::move(text)), fontSize(fontSize), color(color) {}

    std::string text;
    float fontSize = 32;  // reference pixels
    Color color = Color::white();
    TextAlign align = TextAlign::Center;
    bool bold = false;
    bool wrap = true;
    // One line that never leaves its rect: a text too wide is drawn smaller until it fits (not
    // below minFontSize), instead of wrapping. Takes precedence over `wrap`.
    bool shrinkToFit = false;
    float minFontSize = 10;
    Color outlineColor = Color::black();
    float outlineWidth = 0;  // reference pixels; 0 = none

    void draw(Renderer& renderer, const UIFrame& frame) override;
    // How draw sets the text in `frame`; layout checks measure with it.
    TextPlacement place(TextRenderer& fonts, const UIFrame& frame) const;

  private:
    void fitOnOneLine(TextRenderer& fonts, TextStyle& style, const UIFrame& frame) const;
};

}  // namespace eng
