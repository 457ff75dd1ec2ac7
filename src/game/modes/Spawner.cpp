/*
 * Picks a skin for each side, creates both fighters and switches their control scripts, all in one
 * pass at creation. The skins come from one of three sources: the stored skin against a drawn one
 * when the rules have a computer side, else the skins given by the scene, else the two stored
 * choices. A skin number passes through validSkin before it picks a template.
 */
#include "game/modes/Spawner.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "game/combat/P1.hpp"
#include "game/combat/P2.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/combat/move.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/ModeRules.hpp"
#include "game/state/Names.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {
namespace {

constexpr int kOpponentSkins = 12;

// A fighter without the script is left as it is, so a template need not carry all of them.
template <class T>
void switchScript(eng::GameObject& fighter, bool on) {
    if (auto* script = fighter.getComponent<T>()) script->setEnabled(on);
}

// The fighter scripts a side needs on, the others off.
template <class On, class Off>
void handTo(eng::GameObject& fighter, const char* name, std::string_view headName, bool splitKeys) {
    fighter.setName(name);
    if (auto* head = fighter.findChild(names::kHead)) head->setName(std::string(headName));
    // These two go off on both sides. The callers pass P1 and P2 in opposite order, so each
    // fighter keeps its own side's script on and the other's off.
    switchScript<move>(fighter, false);
    switchScript<PlayerHealth>(fighter, false);
    switchScript<On>(fighter, true);
    switchScript<Off>(fighter, false);
    if (auto* side = fighter.getComponent<On>()) side->splitKeys = splitKeys;
}

}  // namespace

// A skin outside the list (a stored value, or one the other device sent) falls back to the
// default skin rather than to nothing.
int Spawner::validSkin(int skin) const {
    // With 12 templates 11 stays 11, while 12 and -1 give 0. An empty list gives 0 too, which is
    // no valid index there, so spawn tests for that first.
    return skin >= 0 && size_t(skin) < Skins.size() ? skin : 0;
}

eng::GameObject* Spawner::spawn(int skin, const eng::ObjectRef& at) {
    if (Skins.empty()) return nullptr;
    eng::Vec2 where = at ? at->position() : eng::Vec2{};
    return world().instantiate(Skins[size_t(validSkin(skin))], where, 0);
}

void Spawner::onCreated() {
    // The upper bound is excluded: 0 puts the player on the first side, 1 on the second.
    match().online.PlayerCount = eng::Random::range(0, 2);
    match().online.nameB = true;
    OPCount = eng::Random::range(0, kOpponentSkins);
    eng::ProgressStore* store = world().store();
    if (store) store->setInt(keys::kOPCount, OPCount);
    auto read = [this](std::string_view key) { return storedInt(world(), key); };

    // One batch, so the fighters' own set-up runs after they are named and handed to their scripts.
    world().beginBatch();
    eng::GameObject *first = nullptr, *second = nullptr;
    const bool chosen = chosenSkins[0] >= 0 || chosenSkins[1] >= 0;
    if (activeRules(world()).computerSide) {
        int player = read(keys::kSkin);
        // With a stored skin 3 and a drawn 7, PlayerCount 1 makes the first fighter 7 and the
        // second 3.
        first = spawn(match().online.PlayerCount == 1 ? OPCount : player, P1S);
        second = spawn(match().online.PlayerCount == 1 ? player : OPCount, P2S);
    } else if (chosen) {
        first = spawn(chosenSkins[0], P1S);
        second = spawn(chosenSkins[1], P2S);
    } else {
        first = spawn(read(keys::kP1), P1S);
        second = spawn(read(keys::kP2), P2S);
    }
    if (first) handTo<P1, P2>(*first, "P1", names::kP1Head, splitKeys);
    if (second) handTo<P2, P1>(*second, "P2", names::kP2Head, splitKeys);
    // Set before the batch ends, so the fighters' own set-up finds the number of the skin really
    // created.
    if (chosen) {
        if (auto* side = first ? first->getComponent<P1>() : nullptr)
            side->skin = validSkin(chosenSkins[0]);
        if (auto* side = second ? second->getComponent<P2>() : nullptr)
            side->skin = validSkin(chosenSkins[1]);
    }
    p1 = first;
    p2 = second;
    world().endBatch();
}

}  // namespace hf
