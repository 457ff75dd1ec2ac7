/*
 * Fills the record labels once, when the page is created, and turns the mode buttons into scene
 * requests. The labels are copies of stored numbers, so a later change in the store does not reach
 * them. The mode handlers all go through start(), which leaves its request in the shared match
 * state instead of loading the scene itself.
 */
#include "game/modes/P1Menu.hpp"

#include <string>

#include "engine/Handlers.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/state/CampaignProgress.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

void P1Menu::registerHandlers() {
    eng::Handlers::add<P1Menu>("P1Menu", "DefenceMode", &P1Menu::DefenceMode);
    eng::Handlers::add<P1Menu>("P1Menu", "ZombieMode", &P1Menu::ZombieMode);
    eng::Handlers::add<P1Menu>("P1Menu", "GoldMinedMode", &P1Menu::GoldMinedMode);
}

int P1Menu::percentPassed(int wonLevels) {
    // The division has to be done in float: in whole numbers a count below 50 would give 0. 25
    // wins give 0.5, then 50.
    return int(float(wonLevels) / 50.0f * 100.0f);
}

// The share counts the levels won from the 50 star keys: "CountPassedLVL" is shared by the five
// sets and never passes 10.
void P1Menu::onCreated() {
    auto number = [this](std::string_view key) { return std::to_string(storedInt(world(), key)); };
    if (countZombieScore) countZombieScore->text = number(keys::kInvScore);
    // The seconds are not padded: 2 and 5 show as "2m 5s".
    if (BestTimeText)
        BestTimeText->text = number(keys::kDeffTimeMin) + "m " + number(keys::kDeffTimeSec) + "s";
    if (GoldMinedText) GoldMinedText->text = number(keys::kAllGoldMined);
    // Without a store the share is shown as 0.
    int won = world().store() ? campaign::wonLevelCount(*world().store()) : 0;
    if (PercentPassedText) PercentPassedText->text = std::to_string(percentPassed(won));
}

void P1Menu::DefenceMode() {
    start(scenes::kDefence);
}

void P1Menu::ZombieMode() {
    start(scenes::kZombie);
}

void P1Menu::GoldMinedMode() {
    start(scenes::kGoldMine);
}

void P1Menu::start(std::string_view scene) {
    if (!world().hasScene(scene)) {
        eng::Log::warn("P1Menu: this build has no scene '" + std::string(scene) +
                       "'; the mode is not started");
        return;
    }
    match().transition.request(std::string(scene));
}

}  // namespace hf
