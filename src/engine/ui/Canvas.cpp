#include "engine/ui/Canvas.hpp"

#include <algorithm>

#include "engine/World.hpp"
#include "engine/ui/UIRect.hpp"

namespace eng {

namespace {

bool hasCanvasAncestor(const GameObject& o) {
    for (const GameObject* p = o.parent(); p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>(); c && c->enabled()) return true;
    return false;
}

void layoutTree(GameObject& o, Rect parentRef, float scale, std::vector<UINode>& out) {
    for (GameObject* child : o.children()) {
        if (!child->activeSelf() || child->destroyPending()) continue;
        auto* rect = child->getComponent<UIRect>();
        Rect ref = rect && rect->enabled() ? rect->resolve(parentRef) : parentRef;
        out.push_back({child, ref.scaled(scale), scale});
        layoutTree(*child, ref, scale, out);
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
        layoutTree(c->gameObject(), {0, 0, size.x, size.y}, scale, nodes);
    }
    return nodes;
}

}  // namespace eng
