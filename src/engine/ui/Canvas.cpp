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
};

// The element's rect moved so that its pivot sits where the camera shows the followed point.
// Reference rects are measured from the canvas's top-left, so the point is one division away.
Rect followed(const Layout& l, const GameObject& o, Rect ref, const UIRect* rect) {
    auto* follow = o.getComponent<WorldFollow>();
    if (!follow || !follow->enabled() || !follow->target) return ref;
    const Camera* camera = Camera::main(l.world);
    if (!camera) return ref;
    Vec2 at =
        camera->worldToScreen(follow->target->position() + follow->offset, l.viewport) / l.scale;
    Vec2 pivot = rect ? rect->pivot : Vec2{0.5f, 0.5f};
    return {at.x - ref.w * pivot.x, at.y - ref.h * pivot.y, ref.w, ref.h};
}

void layoutTree(const Layout& l, GameObject& o, Rect parentRef, std::vector<UINode>& out) {
    for (GameObject* child : o.children()) {
        if (!child->activeSelf() || child->destroyPending()) continue;
        auto* rect = child->getComponent<UIRect>();
        Rect ref = rect && rect->enabled() ? rect->resolve(parentRef) : parentRef;
        ref = followed(l, *child, ref, rect);
        out.push_back({child, ref.scaled(l.scale), l.scale});
        layoutTree(l, *child, ref, out);
    }
}

}  // namespace

float Canvas::scaleFor(Vec2 viewport) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    float s = std::min(viewport.x / referenceResolution.x, viewport.y / referenceResolution.y);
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

std::vector<UINode> layoutUI(const World& world, Vec2 viewport) {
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
        nodes.push_back({&c->gameObject(), {0, 0, viewport.x, viewport.y}, scale});
        layoutTree({world, viewport, scale}, c->gameObject(), {0, 0, size.x, size.y}, nodes);
    }
    return nodes;
}

}  // namespace eng
