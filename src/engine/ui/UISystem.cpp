#include "engine/ui/UISystem.hpp"

#include <algorithm>

#include "engine/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Joystick.hpp"

namespace eng {

namespace {

struct Target {
    PointerTarget* target;
    const UINode* node;
};

// The UI targets in drawing order; recomputed per event because a click may change the UI.
std::vector<Target> targetsOf(const std::vector<UINode>& nodes) {
    std::vector<Target> out;
    for (const UINode& n : nodes)
        for (const auto& c : n.object->components())
            if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && c->enabled())
                out.push_back({t, &n});
    return out;
}

PointerTarget* hitTest(const std::vector<UINode>& nodes, Vec2 p) {
    for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
        if (!n->rect.contains(p)) continue;
        for (const auto& c : n->object->components())
            if (auto* t = dynamic_cast<PointerTarget*>(c.get());
                t && c->enabled() && t->acceptsPointers())
                return t;
        for (const auto& c : n->object->components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->shown() && g->blocksPointers)
                return nullptr;
    }
    return nullptr;
}

// A control drawn smaller than a thumb still takes a press within a thumb's square around its
// middle, when the press hit no control and nothing that blocks: the nearest such control, above
// the topmost blocking graphic under the press. In window units, so high-DPI screens agree.
constexpr float kThumbUnits = 40;

Rect reachOf(Rect r, Vec2 thumb) {
    return Rect::fromCenter(r.center(), {std::max(r.w, thumb.x), std::max(r.h, thumb.y)});
}

bool blocksAt(const UINode& n, Vec2 p) {
    if (!n.rect.contains(p)) return false;
    for (const auto& c : n.object->components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->shown() && g->blocksPointers)
            return true;
    return false;
}

PointerTarget* withinReach(const std::vector<UINode>& nodes, Vec2 p, Vec2 thumb) {
    PointerTarget* best = nullptr;
    float bestDistance = 0;
    for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
        if (blocksAt(*n, p)) break;
        if (n->rect.contains(p) || !reachOf(n->rect, thumb).contains(p)) continue;
        for (const auto& c : n->object->components())
            if (auto* t = dynamic_cast<PointerTarget*>(c.get());
                t && c->enabled() && t->acceptsPointers()) {
                float d = (n->rect.center() - p).length();
                if (!best || d < bestDistance) best = t, bestDistance = d;
                break;
            }
    }
    return best;
}

PointerContact contact(const PointerEvent& e, Vec2 p, const UINode& n, Vec2 thumb) {
    return {e.pointerId, p, n.rect, n.scale, reachOf(n.rect, thumb)};
}

// Gives the event to the target holding its pointer; true when that consumed it. A new press of
// a pointer still held means its release was lost: the old holder lets go without acting on it.
bool deliverToHolder(const PointerEvent& e, Vec2 p, const std::vector<Target>& targets,
                     Vec2 thumb) {
    for (const Target& t : targets) {
        if (!t.target->holds(e.pointerId)) continue;
        PointerContact c = contact(e, p, *t.node, thumb);
        switch (e.type) {
            case PointerEvent::Type::Move:
                t.target->pointerMove(c);
                return true;
            case PointerEvent::Type::Up:
                t.target->pointerUp(c);
                return true;
            case PointerEvent::Type::Down:
                t.target->pointerUp({e.pointerId, p, {}, c.scale, {}});
                break;
        }
    }
    return false;
}

void deliver(World& world, const PointerEvent& e, const Viewport& viewport) {
    Vec2 p = viewport.toPixels(e.position);
    std::vector<UINode> nodes = layoutUI(world, viewport.pixels);
    std::vector<Target> targets = targetsOf(nodes);
    const Vec2 thumb = viewport.pixelsPerWindowUnit * kThumbUnits;
    if (deliverToHolder(e, p, targets, thumb)) return;
    if (e.type == PointerEvent::Type::Move && e.pointerId == 0) {
        PointerTarget* over = hitTest(nodes, p);
        for (const Target& t : targets) t.target->setHovered(t.target == over);
    }
    if (e.type != PointerEvent::Type::Down) return;
    PointerTarget* hit = hitTest(nodes, p);
    if (!hit) hit = withinReach(nodes, p, thumb);
    for (const Target& t : targets)
        if (t.target == hit) return t.target->pointerDown(contact(e, p, *t.node, thumb));
}

}  // namespace

void routePointers(World& world, const std::vector<PointerEvent>& events,
                   const Viewport& viewport) {
    for (const PointerEvent& e : events) deliver(world, e, viewport);
}

void updateJoysticks(World& world, const Viewport& viewport) {
    std::vector<UINode> nodes = layoutUI(world, viewport.pixels);
    auto laidOut = [&](const GameObject& o) {
        for (const UINode& n : nodes)
            if (n.object == &o) return true;
        return false;
    };
    for (Joystick* j : world.findComponents<Joystick>()) {
        if (!j->held()) continue;
        if (!j->shown() || !laidOut(j->gameObject()))
            j->release();
        else
            j->publish(world.input());
    }
}

void installUISystem(World& world, std::function<Viewport()> viewport) {
    world.addSystem(World::Phase::Input, [viewport = std::move(viewport)](World& w) {
        Viewport v = viewport();
        if (w.input()) routePointers(w, w.input()->pointerEvents(), v);
        updateJoysticks(w, v);
    });
}

void installUISystem(World& world, const Renderer& renderer) {
    installUISystem(world, [&renderer] { return renderer.viewport(); });
}

}  // namespace eng
