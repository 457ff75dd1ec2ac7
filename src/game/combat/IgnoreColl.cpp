/*
 * Gathers one collider from each limb reference at creation, then tells the physics world to
 * ignore contacts between any two of them.
 */
#include "game/combat/IgnoreColl.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace hf {

// The order here gives the limb number in the warning: 0 is Head, 3 is Hend_Up_l.
std::array<const eng::ObjectRef*, 11> IgnoreColl::limbs() const {
    return {&Head,        &Body_Up,  &Body_Down, &Hend_Up_l,  &Hend_Up_r, &Hend_Down_l,
            &Hend_Down_r, &Leg_Up_l, &Leg_Up_r,  &Leg_Down_l, &Leg_Down_r};
}

void IgnoreColl::onCreated() {
    std::array<eng::Collider*, 11> colliders{};
    auto refs = limbs();
    for (size_t k = 0; k < refs.size(); ++k) {
        eng::GameObject* limb = refs[k]->get();
        colliders[k] = limb ? limb->getComponent<eng::Collider>() : nullptr;
        // A missing limb or collider is only logged; its slot stays null and the remaining limbs
        // are still paired.
        if (!colliders[k])
            eng::Log::warn("IgnoreColl on '" + gameObject().name() + "': limb " +
                           std::to_string(k) + (limb ? " ('" + limb->name() + "')" : "") +
                           " has no collider");
    }
    // Every ordered pair, as the template asks; the second call of a pair changes nothing.
    eng::PhysicsWorld& physics = world().physics();
    // Eleven colliders make 110 calls for 55 pairs; a null slot drops out of all of its pairs.
    for (eng::Collider* a : colliders)
        for (eng::Collider* b : colliders)
            if (a && b && a != b) physics.ignoreCollision(*a, *b);
}

}  // namespace hf
