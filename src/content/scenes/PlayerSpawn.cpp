/*
 * Offers the fighter skins to SetSkin, lets it start only outside a two-player fight, and gives
 * the dressed fighter its shield and name.
 */
#include "content/scenes/PlayerSpawn.hpp"

#include "content/fighters/Fighters.hpp"
#include "engine/GameObject.hpp"
#include "game/state/ModeRules.hpp"

namespace content {

PlayerSpawn::PlayerSpawn() {
    for (int skin = 0; skin < kFighterSkinCount; ++skin) Skins.push_back(fighterTemplateName(skin));
}

void PlayerSpawn::onCreated() {
    // The one-player modes are for one player whatever "2PMode" says.
    if (hf::twoPlayerFight(world())) return;
    SetSkin::onCreated();
}

void PlayerSpawn::dressed(eng::GameObject& fighter) {
    FighterRig rig = fighterRigOf(fighter);
    if (rig.shield && showShield) rig.shield->setActive(true);
    // An empty fighterName leaves the fighter's present name alone.
    if (!fighterName.empty()) fighter.setName(fighterName);
}

}  // namespace content
