#pragma once
#include <optional>
#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/render/Rect.hpp"

namespace eng {

class GameObject;
class World;

// Placement of a UI element inside its parent's rect, in reference pixels (origin top-left,
// y downwards). The anchors pick a point or a stretched area of the parent, as fractions of it;
// `size` is added to the anchored area's size (so for stretched anchors a negative size leaves a
// margin), and `position` moves the element's pivot away from its anchor point.
struct RectDef {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};

    // Fills the parent, leaving `margin` reference pixels on every side.
    static RectDef fill(float margin = 0);
    // A fixed-size element whose pivot is the anchor point: at(top-right, {-20, 20}, {80, 80})
    // puts an 80x80 square 20 pixels in from the top-right corner.
    static RectDef at(Vec2 anchor, Vec2 position, Vec2 size);

    // This placement's rect inside a parent rect (both in reference pixels).
    Rect resolve(Rect parent) const;
};

// Common anchor points.
namespace anchor {
inline constexpr Vec2 topLeft{0, 0}, top{0.5f, 0}, topRight{1, 0};
inline constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 1}, bottom{0.5f, 1}, bottomRight{1, 1};
}  // namespace anchor

class UIRect : public Component {
  public:
    explicit UIRect(const RectDef& def = {})
        : anchorMin(def.anchorMin),
          anchorMax(def.anchorMax),
          position(def.position),
          size(def.size),
          pivot(def.pivot) {}

    Vec2 anchorMin, anchorMax, position, size, pivot;
    // Where the element goes while its canvas is taller than wide (a phone held upright), for the
    // few elements that the landscape placement would crowd; the others keep theirs.
    std::optional<RectDef> tall;

    RectDef placement(bool tallCanvas) const;
    // This element's rect for a parent rect (both in reference pixels).
    Rect resolve(Rect parent, bool tallCanvas = false) const;
};

// A child object carrying a UIRect, the usual way to build a UI tree.
GameObject& createElement(World& world, std::string name, GameObject& parent, const RectDef& def);

// Tall placements, for reflowing a panel on an upright phone: `o` goes `at`; or, made from the
// placement it has, `o` takes `size` (anchors and position kept), and the children of `parent`
// from index `first` on move by `by` (e.g. a right-hand column put under the left one).
GameObject& placeWhenTall(GameObject& o, const RectDef& at);
void resizeWhenTall(GameObject& o, Vec2 size);
void moveWhenTall(GameObject& parent, size_t first, Vec2 by);

}  // namespace eng
