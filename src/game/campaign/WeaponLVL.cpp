#include "game/campaign/WeaponLVL.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"

namespace hf {
namespace {

bool named(int weapon) {
    return match().level.SetWeapon == weapon || match().zombie.SetWeapon == weapon ||
           match().defence.SetWeapon == weapon ||
           (weapon == WeaponLVL::kBonusWeapon && match().bonus.SetWeapon == weapon);
}

}  // namespace

void WeaponLVL::Wreset() {
    for (eng::ObjectRef& w : Weapons)
        if (w) w->setActive(false);
}

// Weapons and shots (layer 9) pass through the fighters' own limbs (layer 10).
void WeaponLVL::onCreated() {
    isActive2 = false;
    eng::PhysicsWorld& physics = world().physics();
    physics.ignoreLayerCollision(layers::kLayer8, layers::kLayer8);
    physics.ignoreLayerCollision(layers::kLayer9, layers::kLayer10);
    Wreset();
}

// Each number that a mode names hides all and shows its own, so the highest one stays shown. A
// request with nothing chosen stays raised for the next fighter's frame.
void WeaponLVL::onFrame() {
    if (!match().level.equipWeapon && !isActive2) return;
    for (int n = 1; n <= kWeaponCount; ++n) {
        if (!named(n)) continue;
        Wreset();
        if (eng::ObjectRef& w = Weapons[size_t(n - 1)]) w->setActive(true);
        match().level.equipWeapon = false;
    }
    isActive2 = false;
}

}  // namespace hf
