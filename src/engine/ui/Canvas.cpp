#include "engine/ui/Canvas.hpp"

#include <algorithm>

#include "engine/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/UIRect.hpp"
#include "engine/ui/WorldFollow.hpp"

namespace eng {

namespace {

bool hasCanvasAncestor(const GameObject& o) {
    for (const GameObject* p = o.parent(); p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>(); c && c->enabled()) return true;
    return false;
}

struct Layout {
    const World& world;
    Vec2 viewport;
    float scale;
    Vec2 canvas;  // reference pixels
    bool tall;
    bool hidden;
    float smallestTextPx;
};

// Where a subtree's reference rects land on the canvas: `at + rect * shrink`. Outside a shrunk
// element that is the identity.
struct Placement {
    Vec2 at{0, 0};
    float shrink = 1;

    Rect map(Rect r) const {
        return {at.x + r.x * shrink, at.y + r.y * shrink, r.w * shrink, r.h * shrink};
    }
    Vec2 unmap(Vec2 p) const { return (p - at) / shrink; }
};

// The margin a shrunk element keeps from the canvas's sides.
constexpr float kFitMargin = 12;

// On a tall canvas, layouts made for landscape can be wider than the screen. A fixed-width
// element that spans the canvas's parent width and reaches past a side is shrunk, whole and with
// its children, about its pivot until it fits; elements placed for tall canvases fit already.
Placement fitted(const Layout& l, Placement p, Rect parentRef, Rect ref, const UIRect* rect) {
    if (!l.tall || !rect || rect->tall || rect->anchorMin.x != rect->anchorMax.x) return p;
    Rect parent = p.map(parentRef), mapped = p.map(ref);
    if (parent.x > 0.5f || parent.right() < l.canvas.x - 0.5f) return p;
    float lo = kFitMargin, hi = l.canvas.x - kFitMargin;
    float pivot = mapped.x + mapped.w * rect->pivot.x;
    if (pivot <= lo || pivot >= hi) return p;  // off to one side on purpose, e.g. sliding in
    float s = 1;
    if (mapped.x < lo) s = std::min(s, (pivot - lo) / (pivot - mapped.x));
    if (mapped.right() > hi) s = std::min(s, (hi - pivot) / (mapped.right() - pivot));
    if (s >= 1) return p;
    Vec2 pivotRef{ref.x + ref.w * rect->pivot.x, ref.y + ref.h * rect->pivot.y};
    Vec2 pivotAt{pivot, mapped.y + mapped.h * rect->pivot.y};
    float shrink = p.shrink * s;
    return {pivotAt - pivotRef * shrink, shrink};
}

// The element's rect moved so that its pivot sits where the camera shows the followed point.
// Reference rects are measured from the canvas's top-left, so the point is one division away.
Rect followed(const Layout& l, Placement p, const GameObject& o, Rect ref, const UIRect* rect) {
    auto* follow = o.getComponent<WorldFollow>();
    if (!follow || !follow->enabled() || !follow->target) return ref;
    const Camera* camera = Camera::main(l.world);
    if (!camera) return ref;
    Vec2 at = p.unmap(
        camera->worldToScreen(follow->target->position() + follow->offset, l.viewport) / l.scale);
    Vec2 pivot = rect ? rect->pivot : Vec2{0.5f, 0.5f};
    return {at.x - ref.w * pivot.x, at.y - ref.h * pivot.y, ref.w, ref.h};
}

void layoutTree(const Layout& l, Placement p, GameObject& o, Rect parentRef,
                std::vector<UINode>& out) {
    for (GameObject* child : o.children()) {
        if ((!child->activeSelf() && !l.hidden) || child->destroyPending()) continue;
        auto* rect = child->getComponent<UIRect>();
        if (rect && !rect->enabled()) rect = nullptr;
        Rect ref = rect ? rect->resolve(parentRef, l.tall) : parentRef;
        ref = followed(l, p, *child, ref, rect);
        Placement own = fitted(l, p, parentRef, ref, rect);
        out.push_back(
            {child, own.map(ref).scaled(l.scale), l.scale * own.shrink, l.smallestTextPx});
        layoutTree(l, own, *child, ref, out);
    }
}

}  // namespace

float Canvas::scaleFor(Vec2 viewport) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    Vec2 ref = referenceResolution;
    if ((viewport.x < viewport.y) != (ref.x < ref.y)) std::swap(ref.x, ref.y);
    float s = std::min(viewport.x / ref.x, viewport.y / ref.y);
    return s > 0 ? s : 1;
}

Vec2 Canvas::sizeFor(Vec2 viewport) const {
    return viewport / scaleFor(viewport);
}

GameObject& createCanvas(World& world, std::string name, int sortingOrder) {
    GameObject& o = world.create(std::move(name));
    o.addComponent<Canvas>().sortingOrder = sortingOrder;
    return o;
}

std::vector<UINode> layoutUI(const World& world, Vec2 viewport, bool hidden) {
    std::vector<Canvas*> roots;
    for (Canvas* c : world.findComponents<Canvas>())
        if (c->enabled() && !hasCanvasAncestor(c->gameObject())) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    std::vector<UINode> nodes;
    for (Canvas* c : roots) {
        float scale = c->scaleFor(viewport);
        Vec2 size = c->sizeFor(viewport);
        nodes.push_back(
            {&c->gameObject(), {0, 0, viewport.x, viewport.y}, scale, c->smallestTextPx});
        Layout l{world, viewport, scale, size, viewport.x < viewport.y, hidden, c->smallestTextPx};
        layoutTree(l, {}, c->gameObject(), {0, 0, size.x, size.y}, nodes);
    }
    return nodes;
}

}  // namespace eng
