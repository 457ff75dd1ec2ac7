/*
 * These scripts read the scene's live state and write the result straight back: one pushes a
 * ragdoll with a force, the others recolour, show or hide objects. Only the puppet carries
 * anything between calls, its own clock; the rest work out their answer afresh each frame. Empty
 * references are skipped, so a script with nothing assigned does nothing.
 */
#include "content/hub/HubScripts.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/ui/Panel.hpp"
#include "game/state/StoreKeys.hpp"

namespace content::hub {

void HubPuppet::onFixedStep() {
    eng::Rigidbody* body = head ? head->getComponent<eng::Rigidbody>() : nullptr;
    if (!body) return;
    time_ += world().time().fixedDeltaTime;
    const double w = 2 * eng::kPi / period;
    eng::Vec2 target = anchor + eng::Vec2{sway.x * float(std::sin(w * time_ + phase)),
                                          sway.y * float(std::sin(2 * w * time_ + phase))};
    float mass = 0;
    for (auto& b : bodies)
        if (b) mass += b->mass();
    // A critically damped spring around the target, on top of the whole body's weight.
    constexpr float kStiffness = 30, kDamping = 11, kGravity = 9.81f;
    // The damping of 11 sits just above 2 * sqrt(30) = 10.95, the critical value for this
    // stiffness, so the head settles without ringing.
    eng::Vec2 pull = (target - head->position()) * kStiffness - body->velocity() * kDamping;
    body->addForce(eng::Vec2{pull.x, pull.y + kGravity} * mass);
}

void ToggleLook::onFrame() {
    if (face) face->color = onLabel && onLabel->activeSelf() ? on : off;
}

void TopDim::onFrame() {
    bool topFound = false;
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        eng::Panel* layer = it->get();
        if (!layer) continue;
        bool top = !topFound && layer->gameObject().activeSelf();
        // A closed layer stays visible, so its dim is already there when its page opens. With
        // layers A, B and C and only A and B active, B and C end visible and A does not.
        layer->visible = top || !layer->gameObject().activeSelf();
        topFound = topFound || top;
    }
}

void ModeMark::onFrame() {
    const eng::ProgressStore* store = world().store();
    // Without a store the mark falls back to one player.
    bool two = store && store->getInt(hf::keys::k2PMode) != 0;
    if (onePlayer) onePlayer->setActive(!two);
    if (twoPlayers) twoPlayers->setActive(two);
}

}  // namespace content::hub
