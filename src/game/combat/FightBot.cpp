#include "game/combat/FightBot.hpp"

#include <limits>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "game/combat/LimbHealth.hpp"
#include "game/state/ModeRules.hpp"
#include "game/state/Names.hpp"
#include "game/state/SharedFlags.hpp"

namespace hf {
namespace {

eng::Vec2 clampAxes(eng::Vec2 v) {
    return {std::clamp(v.x, -1.0f, 1.0f), std::clamp(v.y, -1.0f, 1.0f)};
}

}  // namespace

eng::GameObject* FightBot::ownHead() const {
    const eng::World& w = world();
    if (int side = match().process.lockstep.localSide; side >= 0)
        return w.find(side == 0 ? names::kP1Head : names::kP2Head);
    if (activeRules(w).computerSide)
        return w.find(match().online.PlayerCount == 0 ? names::kP1Head : names::kP2Head);
    if (auto* head = w.findWithTag(tags::kPlayer)) return head;
    return w.find(names::kP1Head);
}

eng::GameObject* FightBot::nearestOpponent(const eng::GameObject& head) const {
    const eng::World& w = world();
    // Only the living: a player leaves a fallen enemy lying and goes for the next one.
    std::vector<eng::GameObject*> candidates;
    for (auto* limb : w.findAllWithTag(tags::kAIBody))
        if (livingEnemyOf(limb)) candidates.push_back(limb);
    for (auto name : {names::kP1Head, names::kP2Head})
        if (auto* other = w.find(name); other && other != &head) candidates.push_back(other);
    eng::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (auto* c : candidates) {
        // Aim at a fighter's head when the candidate is one of its limbs.
        eng::GameObject* aim = c;
        if (auto* root = c->parent())
            if (auto* h = root->findChild(names::kHead)) aim = h;
        float d = distance(aim->position(), head.position());
        if (d < bestDistance) bestDistance = d, best = aim;
    }
    return best ? best : nearestTarget(head);
}

eng::GameObject* FightBot::nearestTarget(const eng::GameObject& head) const {
    eng::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (BotTarget* t : world().findComponents<BotTarget>()) {
        float d = distance(t->gameObject().position(), head.position());
        if (d < bestDistance) bestDistance = d, best = &t->gameObject();
    }
    return best;
}

eng::Vec2 FightBot::steer(eng::Vec2 from, eng::Vec2 to) {
    eng::Vec2 d = to - from;
    float dt = world().time().deltaTime;
    phaseTime_ += dt;
    auto enter = [this](Phase p) {
        phase_ = p;
        phaseTime_ = 0;
    };
    switch (phase_) {
        case Phase::Approach:
            if (d.length() < reach) enter(Phase::WindUp);
            // Keep the head up while closing in, so the limbs hang ready to swing.
            return clampAxes({d.x * 1.5f, d.y + 0.6f});
        case Phase::WindUp:
            if (phaseTime_ > windUp) enter(Phase::Strike);
            return clampAxes({-d.normalized().x * 0.4f + side_ * 0.3f, 1});
        case Phase::Strike:
            if (phaseTime_ > strike) enter(Phase::Recover);
            return clampAxes(d.normalized() * 1.6f);
        case Phase::Recover:
            if (phaseTime_ > recover) {
                side_ = -side_;
                enter(Phase::Approach);
            }
            return clampAxes({-d.normalized().x, 0.8f});
    }
    return {};
}

void FightBot::onFrame() {
    eng::Input* input = world().input();
    if (!input) return;
    // Like a fair player it waits for the count-in: duels take health from the first touch.
    eng::GameObject* head = anyFightOn() ? ownHead() : nullptr;
    eng::GameObject* target = head ? nearestOpponent(*head) : nullptr;
    eng::Vec2 axes = head && target ? steer(head->position(), target->position()) : eng::Vec2{};
    input->setScriptAxis("Horizontal", axes.x);
    input->setScriptAxis("Vertical", axes.y);
    // Where two players share the keyboard the bot plays player one, on the first half of it.
    input->setScriptAxis("SplitHorizontal1", axes.x);
    input->setScriptAxis("SplitVertical1", axes.y);
}

}  // namespace hf
