/*
 * Holds the sandbox behaviours: a click count, a zone whose glow jumps to full on entry and then
 * fades, and a body pushed by the input axes. The two that show text skip it when no label is set.
 */
#include "content/sandbox/SandboxScripts.hpp"

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/TextLanguage.hpp"

namespace content {

void ClickCounter::Press() {
    ++clicks;
    refresh();
}

void ClickCounter::refresh() {
    if (label) hf::localize(*label, "sandbox.engine.clicks", {{"n", clicks}});
}

void GlowZone::onCreated() {
    if (auto* sprite = gameObject().getComponent<eng::SpriteRenderer>()) sprite->color = idle;
}

void GlowZone::onTriggerEntered(const eng::TriggerContact&) {
    ++entries;
    glow_ = 1;
    if (label) hf::localize(*label, "sandbox.engine.zone", {{"n", entries}});
}

void GlowZone::onFrame() {
    // Fades by 1.5 per second, so a full glow lasts two thirds of a second. The clamp stops the
    // blend from running past `idle`.
    glow_ = std::max(0.0f, glow_ - world().time().deltaTime * 1.5f);
    if (auto* sprite = gameObject().getComponent<eng::SpriteRenderer>()) {
        sprite->color = {eng::lerp(idle.r, lit.r, glow_), eng::lerp(idle.g, lit.g, glow_),
                         eng::lerp(idle.b, lit.b, glow_), eng::lerp(idle.a, lit.a, glow_)};
    }
}

void AxisMover::onFixedStep() {
    auto* input = world().input();
    auto* body = gameObject().getComponent<eng::Rigidbody>();
    if (!input || !body) return;
    // The push scales with the axis: 0.5 gives 15 at the default force.
    body->addForce(eng::Vec2{input->axis("Horizontal"), input->axis("Vertical")} * force);
}

void registerSandboxHandlers() {
    eng::Handlers::add<ClickCounter>("ClickCounter", "Press", &ClickCounter::Press);
}

}  // namespace content
