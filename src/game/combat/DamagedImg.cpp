#include "game/combat/DamagedImg.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/combat/ContactPush.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/P1.hpp"
#include "game/combat/P2.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/combat/SmoothCamera.hpp"
#include "game/state/ModeRules.hpp"
#include "game/state/Names.hpp"
#include "game/state/Settings.hpp"

namespace hf {
namespace {

bool isPlayerLimb(const eng::GameObject& o) {
    return o.compareTag(tags::kPlayer) || o.compareTag(tags::kPlayerBody);
}

// What an enemy limb reacts to: a player limb, or a projectile (which deals its own damage).
bool hurtsEnemyLimb(const eng::GameObject& o) {
    return isPlayerLimb(o) || o.compareTag(tags::kBullet);
}

bool parentNamed(const eng::GameObject& o, std::string_view name) {
    return o.parent() && o.parent()->name() == name;
}

}  // namespace

template <class Fn>
void DamagedImg::forEachKind(Fn&& fn) const {
    if (isHead) fn(Kind::Head);
    if (isHend) fn(Kind::Arm);
    if (isBody) fn(Kind::Body);
    if (isLeg) fn(Kind::Leg);
}

void DamagedImg::onCreated() {
    go = &gameObject();
    takeTemplates();
    if (auto* sprite = gameObject().getComponent<eng::SpriteRenderer>())
        NormalSprite = sprite->texture;
    IsPlayer = isPlayerLimb(gameObject());
    if (IsPlayer) PlForse = kPlayerStrike;
    if (activeRules(world()).duel) {
        const P1* p1 = gameObject().getComponentInParent<P1>();
        isP1 = p1 && p1->enabled();
    }
}

void DamagedImg::takeTemplates() {
    eng::Camera* camera = eng::Camera::main(world());
    const SmoothCamera* source =
        camera ? camera->gameObject().getComponent<SmoothCamera>() : nullptr;
    if (!source) return;
    blood = source->blood;
    HeadKick = source->HeadKick;
    HandKick = source->HandKick;
    BodyKick = source->BodyKick;
    LegKick = source->LegKick;
    HandPunch = source->HandPunch;
    LegPunch = source->LegPunch;
    HeadPunch = source->HeadPunch;
}

// The picture lasts one second from the first of a run of hits; its end also lifts any slow
// motion an end of fight had set.
void DamagedImg::onFrame() {
    if (dmg) {
        i += world().time().deltaTime;
        if (i > kDamagedSeconds) {
            dmg = false;
            i = 0;
            if (auto* sprite = gameObject().getComponent<eng::SpriteRenderer>())
                sprite->texture = NormalSprite;
            world().time().timeScale = 1;
        }
    }
    PlForse = match().boosters.forceActive ? kForceStrike : kPlayerStrike;
}

// The four rule sets are tested one after the other; a contact may fall under more than one.
void DamagedImg::onContactBegun(const eng::Collision& contact) {
    eng::GameObject* other = contact.other.get();
    if (!other) return;
    const ModeRules& rules = activeRules(world());
    if (twoPlayerFight(world()) && anyEnemyFight()) twoPlayerCampaign(contact, *other);
    if (!rules.duel && fightOn(&ModeRules::fighterHealth)) onePlayer(contact, *other);
    if (rules.duel) duel(contact, *other);
}

void DamagedImg::strikeEnemy(const eng::Collision& contact, int& enemyHealth) {
    match().sounds.requestKick(contact.relativeVelocity.length());
    forEachKind([&](Kind kind) {
        splash(contact);
        hitPicture(kind);
        markHit();
        enemyHealth -= PlForse;
    });
}

// The two-player campaign and the two-player zombie game: an enemy's blows go to the touched
// fighter's health in the match state.
void DamagedImg::twoPlayerCampaign(const eng::Collision& contact, eng::GameObject& other) {
    if (IsPlayer) {
        EnemyHealth* enemy = other.getComponentInParent<EnemyHealth>();
        if (other.compareTag(tags::kAIBody) && enemy && enemy->Health > 0)
            strikeEnemy(contact, enemy->Health);
        return;
    }
    if (!hurtsEnemyLimb(other) || match().boosters.shieldActive) return;
    match().sounds.requestKick(contact.relativeVelocity.length());
    const EnemyHealth* self = gameObject().getComponentInParent<EnemyHealth>();
    if (match().boosters.InvulnerabilityActive || !self || self->Health <= 0) return;
    const P1* p1 = other.getComponentInParent<P1>();
    const P2* p2 = other.getComponentInParent<P2>();
    forEachKind([&](Kind) {
        markHit();
        if (p1 && p1->isLive()) match().p1Health -= kEnemyStrike;
        if (p2 && p2->isLive()) match().p2Health -= kEnemyStrike;
    });
}

// The one-player modes: the fighter's health is its PlayerHealth.
void DamagedImg::onePlayer(const eng::Collision& contact, eng::GameObject& other) {
    if (IsPlayer) {
        EnemyHealth* enemy = other.getComponentInParent<EnemyHealth>();
        const PlayerHealth* self = gameObject().getComponentInParent<PlayerHealth>();
        if (other.compareTag(tags::kAIBody) && enemy && enemy->Health > 0 && self &&
            self->iHealth > 0)
            strikeEnemy(contact, enemy->Health);
        return;
    }
    if (!hurtsEnemyLimb(other) || match().boosters.shieldActive) return;
    match().sounds.requestKick(contact.relativeVelocity.length());
    PlayerHealth* victim = other.getComponentInParent<PlayerHealth>();
    const EnemyHealth* self = gameObject().getComponentInParent<EnemyHealth>();
    if (match().boosters.InvulnerabilityActive || !victim || victim->iHealth <= 0 || !self ||
        self->Health <= 0)
        return;
    forEachKind([&](Kind) {
        markHit();
        victim->iHealth -= kEnemyStrike;
    });
}

// Both duels count from the first contact; each touched side loses 2, and only fighter one's
// limbs throw the pair apart and show hit pictures. After a death contacts still push and sound.
void DamagedImg::duel(const eng::Collision& contact, eng::GameObject& other) {
    if (!isPlayerLimb(other)) return;
    if (!parentNamed(other, isP1 ? names::kP2 : names::kP1)) return;
    if (isP1) pushApart(gameObject(), contact, kDuelPush);
    match().sounds.requestKick(contact.relativeVelocity.length());
    if (match().p1Health <= 0 || match().p2Health <= 0) return;
    int& health = isP1 ? match().p1Health : match().p2Health;
    forEachKind([&](Kind kind) {
        splash(contact);
        if (isP1) hitPicture(kind);
        markHit();
        health -= kEnemyStrike;
    });
}

void DamagedImg::markHit() {
    if (auto* sprite = gameObject().getComponent<eng::SpriteRenderer>(); sprite && DamagedSprite)
        sprite->texture = DamagedSprite;
    dmg = true;
}

void DamagedImg::splash(const eng::Collision& contact) {
    if (contact.pointCount > 0) point = contact.points[0];
    if (bloodOn(world())) spawnEffect(blood);
}

void DamagedImg::hitPicture(Kind kind) {
    switch (kind) {
        case Kind::Head:
            spawnEffect(HeadKick);
            break;
        case Kind::Arm:
            spawnEffect(HandKick);
            break;
        case Kind::Body:
            spawnEffect(BodyKick);
            break;
        case Kind::Leg:
            spawnEffect(LegKick);
            break;
    }
}

// Effects stand in front of the fight, unrotated, at the latest contact point.
eng::GameObject* DamagedImg::spawnEffect(const std::string& templateName) {
    if (templateName.empty()) return nullptr;
    eng::GameObject* effect = world().instantiate(templateName, point);
    if (effect) effect->local().position.z = kEffectDepth;
    return effect;
}

}  // namespace hf
