/*
 * Computes element rects from anchors and edits the separate placement for tall canvases.
 * placement picks the tall or the ordinary definition and RectDef::resolve turns it into a rect.
 * The WhenTall functions write only to tall, so the ordinary placement stays as it is, and they
 * skip objects without a UIRect.
 */
#include "engine/ui/UIRect.hpp"

#include "engine/World.hpp"

namespace eng {

RectDef RectDef::fill(float margin) {
    // With margin 10 a parent 200 wide gives width 180, and the central pivot leaves 10 on each
    // side.
    return {{0, 0}, {1, 1}, {0, 0}, {-2 * margin, -2 * margin}, {0.5f, 0.5f}};
}

RectDef RectDef::at(Vec2 anchor, Vec2 position, Vec2 size) {
    return {anchor, anchor, position, size, anchor};
}

RectDef UIRect::placement(bool tallCanvas) const {
    if (tallCanvas && tall) return *tall;
    return {anchorMin, anchorMax, position, size, pivot};
}

Rect UIRect::resolve(Rect parent, bool tallCanvas) const {
    return placement(tallCanvas).resolve(parent);
}

Rect RectDef::resolve(Rect parent) const {
    Vec2 lo{parent.x + anchorMin.x * parent.w, parent.y + anchorMin.y * parent.h};
    Vec2 hi{parent.x + anchorMax.x * parent.w, parent.y + anchorMax.y * parent.h};
    float w = hi.x - lo.x + size.x, h = hi.y - lo.y + size.y;
    // The pivot sits at the same fraction of the anchored area, moved by `position`.
    Vec2 pivotAt{lerp(lo.x, hi.x, pivot.x) + position.x, lerp(lo.y, hi.y, pivot.y) + position.y};
    // For a parent 400 wide at x 0, anchor and pivot 1, position -20 and size 80, the pivot lands
    // at 380 and the left edge at 300.
    return {pivotAt.x - pivot.x * w, pivotAt.y - pivot.y * h, w, h};
}

GameObject& placeWhenTall(GameObject& o, const RectDef& at) {
    if (auto* rect = o.getComponent<UIRect>()) rect->tall = at;
    return o;
}

void resizeWhenTall(GameObject& o, Vec2 size) {
    if (auto* rect = o.getComponent<UIRect>()) {
        RectDef def = rect->placement(true);
        def.size = size;
        rect->tall = def;
    }
}

void moveWhenTall(GameObject& parent, size_t first, Vec2 by) {
    const auto& children = parent.children();
    for (size_t i = first; i < children.size(); ++i)
        if (auto* rect = children[i]->getComponent<UIRect>()) {
            // Starts from an earlier tall placement if there is one, so repeated moves add up.
            RectDef def = rect->placement(true);
            def.position = def.position + by;
            rect->tall = def;
        }
}

GameObject& createElement(World& world, std::string name, GameObject& parent, const RectDef& def) {
    GameObject& o = world.create(std::move(name), &parent);
    o.addComponent<UIRect>(def);
    return o;
}

}  // namespace eng
