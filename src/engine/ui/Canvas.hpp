#pragma once
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/render/Rect.hpp"

namespace eng {

class GameObject;
class World;

// The root of a screen-space UI. The UI is laid out on a reference resolution (1280x720) scaled
// uniformly so that all of it fits the output; along the longer side of a wider or taller output
// the canvas grows, so stretched anchors reach the real edges and corner anchors the real corners.
// On an output taller than wide the reference turns (720x1280), so text keeps a readable size on
// a phone held upright; there, elements too wide for the canvas are shrunk to fit, and elements
// with a `UIRect::tall` placement take it. Canvases draw over the world in sorting order, then
// creation order.
class Canvas : public Component {
  public:
    Vec2 referenceResolution{1280, 720};
    int sortingOrder = 0;
    // No text under this canvas is drawn smaller, in output pixels, however small the window:
    // the smallest print a reader takes in on a phone at arm's length. 0: no floor.
    float smallestTextPx = 10;

    // Output pixels per reference pixel.
    float scaleFor(Vec2 viewport) const;
    // The canvas size in reference pixels.
    Vec2 sizeFor(Vec2 viewport) const;
};

// A root object with a Canvas.
GameObject& createCanvas(World& world, std::string name = "Canvas", int sortingOrder = 0);

// One live UI object as laid out for a viewport: its rect in output pixels and the scale.
struct UINode {
    GameObject* object = nullptr;
    Rect rect;
    float scale = 1;
    float smallestTextPx = 0;
};

// Every live object under the live root canvases, in drawing order: canvases by sorting order,
// then each tree parents first and siblings in order. Objects without a UIRect take their
// parent's rect. Pointer routing walks the same list backwards, so what is drawn on top is hit.
// With `hidden` on, inactive objects are laid out too, where they would be once shown: for
// checking a page or a panel that is not open yet.
std::vector<UINode> layoutUI(const World& world, Vec2 viewport, bool hidden = false);

}  // namespace eng
