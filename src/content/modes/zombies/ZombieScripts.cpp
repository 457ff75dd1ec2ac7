/*
 * Polls match state and panel visibility each frame to keep the zombie scenes' labels up to date,
 * and runs small one-off steps at scene start. The result scripts do nothing until their panel is
 * active, so the panel's own activation is the signal that the game has ended. References are
 * checked before use, so an unwired label is skipped.
 */
#include "content/modes/zombies/ZombieScripts.hpp"

#include <string>

#include "content/scenes/SceneKit.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/DuelFighter.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "game/modes/zombies/InvModeUIMenu.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {

void PanelSwitch::registerHandlers() {
    eng::Handlers::add<PanelSwitch>("PanelSwitch", "Open", &PanelSwitch::Open);
    eng::Handlers::add<PanelSwitch>("PanelSwitch", "Close", &PanelSwitch::Close);
}

void PanelSwitch::Open() {
    if (panel) panel->setActive(true);
}

void PanelSwitch::Close() {
    if (panel) panel->setActive(false);
}

void CounterLabel::onFrame() {
    if (!value || !text || (until && until->activeSelf())) return;
    std::string shown = std::to_string(*value);
    // Assigns only on a change, so an unchanged count leaves the label untouched.
    if (text->text != shown) text->text = std::move(shown);
}

void ZombieResult::onCreated() {
    recordBefore_ = storedSetting(world(), hf::keys::kInvScore);
}

void ZombieResult::onFrame() {
    if (!panel || !panel->activeSelf()) return;
    const int kills = hf::match().zombie.CountAIDes;
    // written_ starts at -1, so a game with 0 kills still gets its lines written once; later
    // frames write again only if the count changes.
    if (kills == written_) return;
    written_ = kills;
    if (coins) coins->text = "+" + std::to_string(kills * hf::InvModeUIMenu::kCoinsPerKill);
    if (!record) return;
    // Equalling the old record isn't a new one: with 40 stored, 40 kills show the record and 41
    // the new-record line.
    if (kills > recordBefore_)
        hf::localize(*record, "zombie.new_record");
    else
        hf::localize(*record, "zombie.record", {{"n", recordBefore_}});
}

void Zombie2PResult::onFrame() {
    if (written_ || !panel || !panel->activeSelf()) return;
    // Set before anything is written, so the lines freeze at the first frame the panel shows.
    written_ = true;
    if (kills) kills->text = std::to_string(hf::match().zombie2P.CountAIDes);
    if (!fallen) return;
    bool one = hf::match().p1Health <= 0, two = hf::match().p2Health <= 0;
    if (one && two)
        hf::localize(*fallen, "zombie2p.both_fell");
    else
        hf::localize(*fallen, "zombie2p.fell", {{"n", one ? 1 : 2}});
}

void SplitKeyboard::onCreated() {
    // Disabled fighters are passed over and keep their key setup.
    for (auto* fighter : world().findComponents<hf::DuelFighter>())
        if (fighter->enabled()) fighter->splitKeys = true;
}

}  // namespace content
