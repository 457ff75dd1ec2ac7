/*
 * Turns contacts with the spikes into damage, a blood splash and a bloody picture. onContactBegun
 * sorts the limb by tag and by the active rules and passes it to hurtEnemy, campaignHurt or
 * twoPlayerHurt. Each of these records the contact point before calling splash, which places the
 * effect there. Player hits also request a kick sound and stain the spikes; enemy hits do neither.
 */
#include "game/arena/Ships.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/LimbHealth.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/combat/SmoothCamera.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/ModeRules.hpp"
#include "game/state/Names.hpp"
#include "game/state/Settings.hpp"

namespace hf {

void Ships::onStarted() {
    eng::Camera* camera = eng::Camera::main(world());
    const SmoothCamera* source =
        camera ? camera->gameObject().getComponent<SmoothCamera>() : nullptr;
    // Without a main camera carrying SmoothCamera, `blood` keeps the value it already had.
    if (source) blood = source->blood;
    if (auto* sprite = gameObject().getComponent<eng::SpriteRenderer>()) sprite->texture = normalS;
    isBlood = false;
}

void Ships::onContactBegun(const eng::Collision& contact) {
    eng::GameObject* other = contact.other.get();
    if (!other || !fightOnScreen(world())) return;
    if (isAiDamaged && other->compareTag(tags::kAIBody)) hurtEnemy(contact, *other);
    if (!isPlayerLimb(*other)) return;
    const ModeRules& rules = activeRules(world());
    // With computerSide set, player limbs go straight to twoPlayerHurt, so boosters are not
    // consulted.
    if (rules.computerSide)
        twoPlayerHurt(contact, *other);
    else if (!match().boosters.shieldActive && !match().boosters.InvulnerabilityActive)
        campaignHurt(contact, *other);
    // The local duel hurts on top of whatever the campaign rules did, boosters or not.
    if (rules.duel && !rules.computerSide) twoPlayerHurt(contact, *other);
}

void Ships::hurtEnemy(const eng::Collision& contact, eng::GameObject& limb) {
    EnemyHealth* enemy = enemyOfLimb(limb);
    if (!enemy || enemy->Health <= 0) return;
    takePoint(contact);
    splash();
    enemy->Health -= kStab;
}

void Ships::campaignHurt(const eng::Collision& contact, eng::GameObject& limb) {
    // A two-player fight keeps its health elsewhere, so the hit is passed on before PlayerHealth
    // is looked up.
    if (twoPlayerFight(world())) {
        twoPlayerHurt(contact, limb);
        return;
    }
    PlayerHealth* health = limb.getComponentInParent<PlayerHealth>();
    // A fighter already down gives no sound, splash or stain. The last stab can overshoot: 1
    // becomes -1.
    if (!health || health->iHealth < 1) return;
    match().sounds.requestKick(contact.relativeVelocity.length());
    takePoint(contact);
    splash();
    makeBloody();
    health->iHealth -= kStab;
}

void Ships::twoPlayerHurt(const eng::Collision& contact, eng::GameObject& limb) {
    const bool sideOne = drivenByP1(limb);
    match().sounds.requestKick(contact.relativeVelocity.length());
    takePoint(contact);
    splash();
    makeBloody();
    // Must stay a reference: the subtraction has to reach the stored health, not a copy.
    int& health = twoPlayerHealth(limb);
    health -= kStab;
    if (sideOne) eng::Log::info(std::string("D").append(std::to_string(health)));
}

void Ships::takePoint(const eng::Collision& contact) {
    // A contact without points leaves the previous `point` in place, and the splash then appears
    // there.
    if (contact.pointCount > 0) point = contact.points[0];
}

// Splashes stand in front of the fight, unrotated.
void Ships::splash() {
    // An empty template name means no splash, though the spikes can still turn bloody.
    if (!bloodShown() || blood.empty()) return;
    if (eng::GameObject* splat = world().instantiate(blood, point))
        splat->local().position.z = kEffectDepth;
}

void Ships::makeBloody() {
    // While blood is hidden isBlood stays false, so a later hit can still paint the spikes once
    // blood is shown.
    if (isBlood || !bloodShown()) return;
    if (auto* sprite = gameObject().getComponent<eng::SpriteRenderer>()) sprite->texture = bloodS;
    isBlood = true;
}

bool Ships::bloodShown() const {
    return bloodOn(world());
}

}  // namespace hf
