/*
 * Keeps the score of the one-player zombie game and settles its end. Preparation zeroes the shared
 * kill count and the paid flag, opening registers a static end routine, and each match frame
 * writes the count and its coins to the labels. The routine finds the controller in the world it
 * is handed, then stops time, shows the panel, keeps the record and pays.
 */
#include "game/modes/zombies/InvModeUIMenu.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/FightEnd.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/frontend/RewardRise.hpp"
#include "game/services/AdBreaks.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StoreKeys.hpp"
#include "game/state/StoreOps.hpp"

namespace hf {
namespace {

void writeNumber(const eng::Ref<eng::Text>& text, int value) {
    if (text) text->text = std::to_string(value);
}

void keepRecord(eng::ProgressStore& store, int kills) {
    // A tie with the stored record writes nothing.
    if (store.getInt(keys::kInvScore) < kills) store.setInt(keys::kInvScore, kills);
}

}  // namespace

void InvModeUIMenu::registerHandlers() {
    using M = InvModeUIMenu;
    static constexpr Handler<M> kHandlers[] = {
        {"CloseToStart1", &M::CloseToStart1}, {"Pause", &M::Pause},
        {"Continue", &M::Continue},           {"Restart", &M::Restart},
        {"BackToMenu", &M::BackToMenu},
    };
    addHandlers("InvModeUIMenu", kHandlers);
    addSlotHandlers<M>("InvModeUIMenu", kBoosterSlots);
}

void InvModeUIMenu::prepareMatch() {
    world().physics().ignoreLayerCollision(layers::kLayer8, layers::kLayer8);
    match().zombie.CountAIDes = 0;
    match().zombie.SetWeapon = 0;
    // The sixth booster control is never offered here.
    offerOwned(kOfferedBoosters);
    isMoneySet = false;
}

void InvModeUIMenu::openMatch() {
    setShown(PanelLose, false);
    // The lambda captures nothing: the controller is looked up at the call, so no pointer to it is
    // stored.
    setFightEndRoutine(FightEndMode::Zombie, [](eng::World& w) { InvModeUIMenu::WinLose(w); });
}

// The routine reaches into this scene's controller; the scenes after it bring their own or none.
void InvModeUIMenu::onDestroyed() {
    setFightEndRoutine(FightEndMode::Zombie, {});
}

void InvModeUIMenu::matchFrame() {
    if (!player) player = world().findWithTag(tags::kPlayer);
    const int kills = match().zombie.CountAIDes;
    // Display only: 7 kills show 700 coins here, but the store gets them in endOfGame.
    writeNumber(MoneyWinText, kills * kCoinsPerKill);
    writeNumber(CountAIText, kills);
}

void InvModeUIMenu::WinLose(eng::World& w) {
    if (InvModeUIMenu* game = w.findComponent<InvModeUIMenu>()) game->endOfGame();
}

void InvModeUIMenu::endOfGame() {
    // Cleared ahead of the health check, so a call that returns early has reset the weapon choice
    // too.
    match().zombie.SetWeapon = 0;
    if (!player) player = world().findWithTag(tags::kPlayer);
    // The health may sit on a parent of the tagged object. Without a fighter or a health
    // component, the game counts as still running.
    const PlayerHealth* health = player ? player->getComponentInParent<PlayerHealth>() : nullptr;
    if (!health || health->iHealth > 0) return;
    // One interstitial for the game: several physics steps of the frame in which the fighter
    // fell may call this before the stopped clock ends them.
    bool firstCall = !isShown(PanelLose);
    world().time().timeScale = 0;
    setShown(PanelLose, true);
    if (firstCall) requestInterstitialAt(AdBreak::FightEnd, &gameObject());
    const int kills = match().zombie.CountAIDes;
    writeNumber(CountAIText22, kills);
    eng::ProgressStore* store = world().store();
    // Runs on every call, ahead of the paid check: a kill counted after the first call can still
    // raise the record, while the coins stay at the first call's count.
    if (store) keepRecord(*store, kills);
    if (isMoneySet) return;
    if (store) addMoney(*store, kills * kCoinsPerKill);
    showCoinsPaid(world(), kills * kCoinsPerKill);
    isMoneySet = true;
}

}  // namespace hf
