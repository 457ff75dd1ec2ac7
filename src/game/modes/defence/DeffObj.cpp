/*
 * Lowers the defended object's health on contact and copies it to the match state; each frame
 * draws the bar from that copy and reports the end of the game while no health is left.
 */
#include "game/modes/defence/DeffObj.hpp"

#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/HealthFill.hpp"
#include "game/modes/defence/DeffenceModeUI.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"

namespace hf {

void DeffObj::onCreated() {
    match().defence.HealthS = Health;
}

void DeffObj::onFrame() {
    if (eng::Image* bar = HealthFill.get()) bar->fillAmount = healthFill(match().defence.HealthS);
    if (Health <= 0) DeffenceModeUI::WinLose(world());
}

void DeffObj::onContactBegun(const eng::Collision& contact) {
    const eng::GameObject* other = contact.other.get();
    // At 0 further touches are ignored, so hits cannot push the health below it.
    if (!other || !other->compareTag(tags::kAIBody) || Health < 1) return;
    if (eng::Random::range(0, 2) != 1) return;
    Health -= 1;
    match().defence.HealthS = Health;
}

}  // namespace hf
