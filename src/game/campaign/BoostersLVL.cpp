/*
 * Turns button presses into booster effects, paid for from counts in the progress store. A setter
 * first checks the count, then either raises flags in the match state or changes a fighter's
 * health directly. Each frame looks up the fighters and shield pictures still missing, then
 * advances the timers, which lower the shield and invulnerability flags again. The force and speed
 * flags are not lowered by a timer here.
 */
#include "game/campaign/BoostersLVL.hpp"

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/render/Camera.hpp"
#include "game/campaign/WinLose.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/HealthFill.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/ModeRules.hpp"
#include "game/state/Names.hpp"
#include "game/state/StoreKeys.hpp"
#include "game/state/StoreOps.hpp"

namespace hf {
namespace {

void setShown(const eng::ObjectRef& o, bool shown) {
    // An unset reference is skipped, so a missing shield picture does not stop the shield flag
    // from being set.
    if (o) o->setActive(shown);
}

// The enemy the "dead" booster strikes: the first living one of the main camera's watcher. In a
// level of successive enemies that is its first entry; in a group level the watcher's list holds
// the whole group, whose first entry may already lie dead.
EnemyHealth* deadBoosterTarget(const eng::World& w) {
    eng::Camera* camera = eng::Camera::main(w);
    const WinLose* watcher = camera ? camera->gameObject().getComponent<WinLose>() : nullptr;
    if (!watcher) return nullptr;
    for (const eng::ObjectRef& entry : watcher->Enemy)
        if (entry)
            if (auto* health = entry->getComponent<EnemyHealth>(); health && health->Health >= 1)
                return health;
    return nullptr;
}

}  // namespace

void BoostersLVL::registerHandlers() {
    using H = eng::Handlers;
    // Buttons refer to the setters by these strings, so a renamed method must keep its string.
    constexpr const char* kType = "BoostersLVL";
    H::add<BoostersLVL>(kType, "SetShield", &BoostersLVL::SetShield);
    H::add<BoostersLVL>(kType, "SetForce", &BoostersLVL::SetForce);
    H::add<BoostersLVL>(kType, "SetSpeed", &BoostersLVL::SetSpeed);
    H::add<BoostersLVL>(kType, "SetHealth", &BoostersLVL::SetHealth);
    H::add<BoostersLVL>(kType, "SetDead", &BoostersLVL::SetDead);
    H::add<BoostersLVL>(kType, "SetInvulnerability", &BoostersLVL::SetInvulnerability);
    H::add<BoostersLVL>(kType, "SetPower", &BoostersLVL::SetPower);
}

bool BoostersLVL::twoPlayer() const {
    return twoPlayerFight(world());
}

// Checks the count before taking from it, so a count of zero is left as it is. Callers must apply
// their effect whenever this returns true, because the unit is already gone by then.
bool BoostersLVL::spend(std::string_view key) {
    eng::ProgressStore* store = world().store();
    if (!store || store->getInt(key) <= 0) return false;
    addSaturating(*store, key, -1);
    return true;
}

// These flags live in the match state, not in this object, and force and speed have no timer, so
// clearing them here is what starts a fight without them.
void BoostersLVL::onCreated() {
    match().boosters.shieldActive = false;
    match().boosters.InvulnerabilityActive = false;
    match().boosters.forceActive = false;
    match().boosters.speedActive = false;
}

void BoostersLVL::SetShield() {
    if (!spend(keys::kShield)) return;
    setShown(shield, true);
    if (twoPlayer()) setShown(shield2, true);
    match().boosters.shieldActive = true;
}

void BoostersLVL::SetForce() {
    if (!spend(keys::kForce)) return;
    match().boosters.forceActive = true;
}

void BoostersLVL::SetSpeed() {
    if (!spend(keys::kSpeed)) return;
    match().boosters.speedActive = true;
}

void BoostersLVL::SetPower() {
    if (!spend(keys::kPower)) return;
    match().boosters.forceActive = true;
    match().boosters.speedActive = true;
}

// A heal that would pass full health fills it up and keeps the booster.
void BoostersLVL::SetHealth() {
    eng::ProgressStore* store = world().store();
    if (!store || store->getInt(keys::kHealth) <= 0) return;
    PlayerHealth* health = Player ? Player->getComponentInParent<PlayerHealth>() : nullptr;
    if (!health) return;
    // With a boost of 50, a fighter exactly 50 short of full still pays a unit; one 49 short is
    // filled up for nothing.
    if (health->iHealth + kHealthBoost <= kFullHealth) {
        health->iHealth += kHealthBoost;
        addSaturating(*store, keys::kHealth, -1);
    } else {
        health->iHealth = kFullHealth;
    }
}

void BoostersLVL::SetDead() {
    eng::ProgressStore* store = world().store();
    if (!store || store->getInt(keys::kDead) <= 0) return;
    EnemyHealth* enemy = deadBoosterTarget(world());
    if (!enemy) return;
    // The unit is paid only after a target is found. The blow is not clamped: an enemy at 30 ends
    // at -20.
    enemy->Health -= kDeadBlow;
    addSaturating(*store, keys::kDead, -1);
}

void BoostersLVL::SetInvulnerability() {
    if (!spend(keys::kInvulnerability)) return;
    match().boosters.InvulnerabilityActive = true;
}

void BoostersLVL::onFrame() {
    if (twoPlayer())
        findTwoPlayerParts();
    else
        findOnePlayerParts();
    runTimers();
}

// A search by tag finds only shown objects: the first search takes one fighter's shield picture
// and hides it, so that the second finds the other fighter's.
void BoostersLVL::findTwoPlayerParts() {
    // A part that is not found stays unset and is searched for again on the next frame.
    eng::World& w = world();
    if (!Player) {
        Player = w.find(names::kP1Head);
        eng::Log::info("F1");
    }
    if (!Player2) {
        Player2 = w.find(names::kP2Head);
        eng::Log::info("F2");
    }
    if (!shield) {
        shield = w.findWithTag(tags::kShield);
        setShown(shield, false);
        eng::Log::info("F3");
    }
    if (!shield2) {
        shield2 = w.findWithTag(tags::kShield);
        setShown(shield2, false);
        eng::Log::info("F4");
    }
}

void BoostersLVL::findOnePlayerParts() {
    eng::World& w = world();
    if (!Player) Player = w.findWithTag(tags::kPlayer);
    if (!shield) {
        shield = w.findWithTag(tags::kShield);
        setShown(shield, false);
    }
}

void BoostersLVL::runTimers() {
    float dt = world().time().deltaTime;
    if (match().boosters.shieldActive) {
        shieldTimer += dt;
        // The limit must be passed, not just reached: with frames of 0.5 seconds, ten add up to
        // exactly 5 and the eleventh switches the shield off.
        if (shieldTimer > kShieldSeconds) {
            match().boosters.shieldActive = false;
            if (twoPlayer()) setShown(shield2, false);
            setShown(shield, false);
        }
    }
    if (match().boosters.InvulnerabilityActive) {
        InvTimer += dt;
        // Invulnerability has no picture here, so lowering the flag is all there is to do.
        if (InvTimer > kInvulnerabilitySeconds) match().boosters.InvulnerabilityActive = false;
    }
}

}  // namespace hf
