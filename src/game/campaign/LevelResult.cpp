#include "game/campaign/LevelResult.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "game/campaign/UIPlayMode.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/services/AdBreaks.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"
#include "game/state/StoreOps.hpp"

namespace hf {
namespace {

const PlayerHealth* healthOf(const eng::ObjectRef& fighter) {
    return fighter ? fighter->getComponentInParent<PlayerHealth>() : nullptr;
}

}  // namespace

// One player: the fighter's own health. Two players: both sides' health in the match state, the
// health the bars show and the enemies lower (the fighters' PlayerHealth is switched off and
// stays at 100).
bool LevelResult::fightersHealthy() const {
    if (level_.twoPlayer())
        return match().p1Health >= UIPlayMode::kHealthyAtLeast &&
               match().p2Health >= UIPlayMode::kHealthyAtLeast;
    const PlayerHealth* h = healthOf(level_.Player1);
    return h && h->iHealth >= UIPlayMode::kHealthyAtLeast;
}

bool LevelResult::fightersLost() const {
    if (level_.twoPlayer()) return match().p1Health <= 0 || match().p2Health <= 0;
    const PlayerHealth* h = healthOf(level_.Player1);
    return h && h->iHealth <= 0;
}

void LevelResult::recordWin(eng::ProgressStore& store) const {
    const std::string passed = keys::levelPassedKey(level_.myLevel);
    if (store.getInt(passed) == 0) addSaturating(store, keys::kCountPassedLVL, 1);
    store.setInt(passed, 1);
    int stars = 1 + (level_.isBooster ? 0 : 1) + (fightersHealthy() ? 1 : 0);
    store.setInt(keys::starKey(level_.mySet, level_.myLevel), stars);
}

void LevelResult::report() {
    match().level.SetWeapon = 0;
    eng::World& w = level_.world();
    if (fightersLost()) {
        w.time().timeScale = 0;
        UIPlayMode::setShown(level_.PanelLose, true);
    }
    if (match().level.isWin) {
        w.time().timeScale = 0;
        // Shown on the first report only: a report repeated every frame (two players both down)
        // must not pull the money panel back over the win panel the player has moved on to.
        if (!UIPlayMode::isShown(level_.PanelMoney) && !UIPlayMode::isShown(level_.PanelWin))
            UIPlayMode::setShown(level_.PanelMoney, true);
        if (auto* store = w.store()) recordWin(*store);
    }
    if (!level_.isAdShown) requestInterstitialAt(AdBreak::FightEnd, &level_.gameObject());
    level_.isAdShown = true;
}

void LevelResult::showStars() {
    UIPlayMode::setShown(level_.ok1, true);
    if (!level_.isBooster) UIPlayMode::setShown(level_.ok2, true);
    if (fightersHealthy()) UIPlayMode::setShown(level_.ok3, true);
}

}  // namespace hf
