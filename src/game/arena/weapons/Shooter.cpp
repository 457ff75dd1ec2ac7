#include "game/arena/weapons/Shooter.hpp"

#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "game/state/MatchState.hpp"

namespace hf {
namespace {

// The direction the muzzle's right-hand side points on screen: a fighter facing left mirrors its
// limbs, and with them the muzzle, which its rotation alone does not say.
float muzzleHeading(const eng::GameObject& muzzle) {
    eng::Vec2 right = muzzle.transformPoint({1, 0}) - muzzle.position();
    return eng::atan2Degrees(right.y, right.x);
}

// A shot starts inside or against its own weapon; it must not stick in it.
void passOwnWeapon(eng::World& w, eng::GameObject& weapon, eng::GameObject& shot) {
    std::vector<eng::Collider*> mine, its;
    weapon.getComponentsInChildren(mine);
    shot.getComponentsInChildren(its);
    for (eng::Collider* a : mine)
        for (eng::Collider* b : its) w.physics().ignoreCollision(*a, *b);
}

}  // namespace

void Shooter::onFrame() {
    time += world().time().deltaTime;
    if (time <= timeMax) return;
    if (fire()) match().sounds.shot = true;
    time = 0;
}

// A shooter missing its muzzle or template fires nothing, and so makes no sound.
bool Shooter::fire() {
    eng::GameObject* muzzle = Spawn.get();
    if (!muzzle) {
        if (!warned_) eng::Log::warn("Shooter on '" + gameObject().name() + "' has no muzzle");
        warned_ = true;
        return false;
    }
    eng::GameObject* shot = world().instantiate(bullet, muzzle->position(), muzzleHeading(*muzzle));
    if (!shot) return false;
    passOwnWeapon(world(), gameObject(), *shot);
    return true;
}

}  // namespace hf
