#include "game/combat/DuelFighter.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/combat/PlayerPush.hpp"
#include "game/state/ModeRules.hpp"
#include "game/state/Names.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {
namespace {

constexpr float kCastStart = 1.2f;  // along the head's up, clear of the fighter's own head
constexpr float kCastEnd = 10;

bool inside(float v, float low, float high) {
    return low < v && v < high;
}

}  // namespace

eng::Vec2 spikeEvasionPush(eng::Vec2 d) {
    if (inside(d.x, 0, 1) || inside(d.y, 0, 1)) return {-1, -1};
    if (inside(d.y, -1, 0)) return {-1, 1};
    if (inside(d.x, -1, 0)) return d.y <= -1 ? eng::Vec2{1, 1} : eng::Vec2{1, -1};
    return d;  // exactly on an axis
}

void DuelFighter::onCreated() {
    Speed = side_.speed;
    iHealth = 100;
    isDead = false;
    side_.health = 100;
    collectLimbs();
    setUpShield();
    Opplayer = gameObject().findChild(side_.opponentHeadName);
    tintDefaultSkin();
}

bool DuelFighter::computerDriven() const {
    return activeRules(world()).computerSide &&
           match().online.PlayerCount != side_.humanPlayerCount;
}

void DuelFighter::collectLimbs() {
    static constexpr std::array<std::string_view, kLimbCount - 1> kNames = {
        names::kHandDownLeft, names::kHandUpLeft,  names::kHandDownRight,
        names::kHandUpRight,  names::kLegDownLeft, names::kLegUpLeft,
        names::kLegDownRight, names::kLegUpRight,  names::kBodyDown};
    eng::GameObject& self = gameObject();
    Parts2[0] = self.findChild(side_.headName);
    for (size_t k = 0; k < kNames.size(); ++k) Parts2[k + 1] = self.findChild(kNames[k]);
    _head = Parts2[0];
    for (size_t k = 0; k < Parts2.size(); ++k)
        if (!Parts2[k])
            eng::Log::warn("Fighter '" + self.name() + "' lacks limb " +
                           std::string(k == 0 ? side_.headName : kNames[k - 1]));
}

// A campaign level played by two shows the shield so that the booster code can find it by its
// tag and hide it again; the duel scenes keep it hidden.
void DuelFighter::setUpShield() {
    eng::GameObject* body = Parts2[9].get();
    s = body ? body->findChild(names::kShield) : nullptr;
    if (!s) return;
    const ModeRules& rules = activeRules(world());
    if (twoPlayerMode(world()))
        s->setActive(!rules.shieldsHidden);
    else if (rules.computerSide)
        s->setActive(false);
}

void DuelFighter::tintDefaultSkin() {
    bool online = activeRules(world()).computerSide;
    bool computer = computerDriven();
    std::string_view key = online ? (computer ? keys::kOPCount : keys::kSkin) : side_.menuSkinKey;
    if ((skin >= 0 ? skin : storedInt(world(), key)) != 0) return;
    // Online, the player is green and the computer red whichever side each holds.
    eng::Color tint = online ? (computer ? kRed : kGreen) : side_.tint;
    for (auto& limb : Parts2)
        if (limb)
            if (auto* sprite = limb->getComponent<eng::SpriteRenderer>()) sprite->color = tint;
}

eng::Rigidbody* DuelFighter::headBody() const {
    if (side_.health <= 0 || !_head) return nullptr;
    return _head->getComponent<eng::Rigidbody>();
}

// The computer steers every frame, as it always has; a player's input pushes every fixed step.
void DuelFighter::onFrame() {
    if (eng::Rigidbody* head = headBody(); head && computerDriven()) steer(*head);
}

void DuelFighter::pushByPlayer(eng::Rigidbody& head) {
    // In the duel with a friend both sides push only with what the lockstep session released for
    // the step: this device's keys are already in it, as the other device's are.
    const MatchState::Process::Lockstep& lockstep = match().process.lockstep;
    if (lockstep.localSide >= 0) {
        if (lockstep.stepping)
            pushBySteering(head, lockstep.axes[size_t(side_.humanPlayerCount)], Speed);
        return;
    }
    const eng::Input* input = world().input();
    if (!input) return;
    // In the online duel the player's side always listens to the one joystick on screen.
    bool online = activeRules(world()).computerSide;
    if (splitKeys && !online) {
        hf::pushByOwnHalf(head, *input, side_.splitHorizontal, side_.splitVertical,
                          side_.stickHorizontal, side_.stickVertical, Speed);
        return;
    }
    hf::pushByPlayer(head, *input, online ? "Horizontal" : side_.stickHorizontal,
                     online ? "Vertical" : side_.stickVertical, Speed);
}

void DuelFighter::steer(eng::Rigidbody& head) {
    if (!fightOn(&ModeRules::computerSide) || match().p1Health <= 0 || match().p2Health <= 0)
        return;
    if (!Opplayer) Opplayer = world().find(side_.opponentHeadName);
    if (!Opplayer) return;
    eng::GameObject& self = head.gameObject();
    eng::Vec2 position = self.position();
    eng::Vec2 up = eng::Vec2{0, 1}.rotated(self.rotation());
    // The first collider of any kind counts, triggers too: spikes may be built as one.
    eng::LineCastOptions cast;
    cast.hitTriggers = true;
    auto hit =
        world().physics().lineCast(position + up * kCastStart, position + up * kCastEnd, cast);
    eng::Vec2 d = Opplayer->position() - position;
    if (hit && hit->object && hit->object->name() == names::kShips)
        evade(head, d);
    else
        chase(head, d);
}

void DuelFighter::chase(eng::Rigidbody& head, eng::Vec2 towardOpponent) {
    float m = towardOpponent.length();
    if (isKick) {
        i += world().time().deltaTime;
        if (i > kPauseSeconds) {
            isKick = false;
            i = 0;
        }
    } else {
        head.addForce(towardOpponent.normalized() * kSteeringForce);
    }
    // Tested after the pause may have ended, so a pause that ends while still close begins anew.
    if (m < kCloseDistance) isKick = true;
}

void DuelFighter::evade(eng::Rigidbody& head, eng::Vec2 towardOpponent) {
    eng::Vec2 p = spikeEvasionPush(towardOpponent.normalized()).normalized();
    if (isKick) return;  // the pause timer stands still while evading
    head.addForce(p * kSteeringForce);
}

void DuelFighter::onFixedStep() {
    if (eng::Rigidbody* head = headBody(); head && !computerDriven()) pushByPlayer(*head);
    iHealth = side_.health;
    if (side_.health <= 0 && !isDead) dismantle();
}

void DuelFighter::dismantle() {
    for (auto& limb : Parts2)
        if (limb)
            if (auto* hinge = limb->getComponent<eng::HingeJoint>()) hinge->setEnabled(false);
    match().online.Win = true;
    isDead = true;
}

}  // namespace hf
