#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/render/Rect.hpp"

namespace eng {

class Renderer;

// Where and how a UI graphic is drawn this frame: its rect in output pixels, output pixels per
// reference pixel, and a tint from a Button on the same object (white otherwise).
struct UIFrame {
    Rect rect;
    float scale = 1;
    Color tint = Color::white();
    float smallestTextPx = 0;  // the canvas's floor for text sizes, in output pixels
};

inline Color multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Something the UI draws in its element's rect: panels, images, texts, joysticks.
class Graphic : public Component {
  public:
    bool visible = true;
    // Stops pointers from reaching buttons and joysticks drawn below it (popups, dialogs).
    bool blocksPointers = false;

    bool shown() const { return visible && isLive(); }
    virtual void draw(Renderer& renderer, const UIFrame& frame) = 0;
};

}  // namespace eng
