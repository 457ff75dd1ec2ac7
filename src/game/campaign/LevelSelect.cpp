/*
 * Moves one screen between a chooser and the set panels by switching scene objects on and off.
 * Buttons reach the operations through registered handlers, and the Escape key ends in the same
 * methods. No page variable is kept: the active panel is itself the state, read back when needed.
 */
#include "game/campaign/LevelSelect.hpp"

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "game/state/CampaignProgress.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

void LevelSelect::registerHandlers() {
    using H = eng::Handlers;
    constexpr const char* kType = "LevelSelect";
    H::add<LevelSelect>(kType, "RefSet", &LevelSelect::RefSet);
    H::add<LevelSelect>(kType, "OpenSet1", &LevelSelect::OpenSet1);
    H::add<LevelSelect>(kType, "OpenSet2", &LevelSelect::OpenSet2);
    H::add<LevelSelect>(kType, "OpenSet3", &LevelSelect::OpenSet3);
    H::add<LevelSelect>(kType, "OpenSet4", &LevelSelect::OpenSet4);
    H::add<LevelSelect>(kType, "OpenSet5", &LevelSelect::OpenSet5);
    H::add<LevelSelect>(kType, "BackToP1", &LevelSelect::BackToP1);
}

void LevelSelect::onStarted() {
    RefSet();
}

// Escape (the phone's back key) steps back: from a set panel to the chooser, from the chooser
// out of the screen.
void LevelSelect::onFrame() {
    const eng::Input* input = world().input();
    if (!input || !input->keyDown(eng::Key::Escape)) return;
    if (shownSet() != 0)
        RefSet();
    else
        BackToP1();
}

void LevelSelect::RefSet() {
    if (MainBTN) MainBTN->setActive(true);
    for (auto& panel : Sets)
        if (panel) panel->setActive(false);
}

void LevelSelect::OpenSet1() {
    show(1);
}

// Set 1 needs no win. For set 3 the question is whether the last level of set 2 has been won;
// without a store, set 2 and above stay shut.
bool LevelSelect::setOpen(int set) const {
    if (set <= 1) return true;
    const eng::ProgressStore* store = world().store();
    return store && campaign::won(*store, set - 1, keys::kLevelsPerSet);
}

// A set that is still shut leaves the screen as it is.
void LevelSelect::openIfWon(int set) {
    if (setOpen(set)) show(set);
}

void LevelSelect::show(int set) {
    // Clears any other panel first, so two are never left up together; the chooser this brings
    // back is hidden again by the next line.
    RefSet();
    if (MainBTN) MainBTN->setActive(false);
    // Sets count from 1 and the array from 0, so set 5 is element 4. The argument must lie within
    // 1 to kSets.
    if (auto& panel = Sets[size_t(set - 1)]) panel->setActive(true);
}

int LevelSelect::shownSet() const {
    for (int set = 1; set <= kSets; ++set)
        if (Sets[size_t(set - 1)] && Sets[size_t(set - 1)]->activeSelf()) return set;
    return 0;
}

void LevelSelect::BackToP1() {
    if (!world().hasScene(backScene)) {
        eng::Log::info("LevelSelect: no scene '" + backScene + "' to go back to yet");
        return;
    }
    match().transition.request(backScene);
}

}  // namespace hf
