#include "content/scenes/DuelResult.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/StoreOps.hpp"

namespace content {
namespace {

constexpr eng::Color kPlayerColour = eng::Color::rgb(0x43D15A);
constexpr eng::Color kComputerColour = eng::Color::rgb(0xE5483B);

}  // namespace

void DuelResult::onStarted() {
    bool playerIsP1 = hf::match().online.PlayerCount == 0;
    if (p1Fill) p1Fill->color = playerIsP1 ? kPlayerColour : kComputerColour;
    if (p2Fill) p2Fill->color = playerIsP1 ? kComputerColour : kPlayerColour;
    // The side marks are the same in every language; the player's side says so in theirs.
    if (eng::Text* player = playerIsP1 ? p1Name.get() : p2Name.get())
        hf::localize(*player, playerIsP1 ? "duel.p1_you" : "duel.you_p2");
    if (eng::Text* other = playerIsP1 ? p2Name.get() : p1Name.get())
        other->text = playerIsP1 ? "P2" : "P1";
}

void DuelResult::onFrame() {
    if (!hf::match().online.Win) return;
    hf::match().online.Win = false;
    // Only one side can reach 0: no contact takes health once either is below 1.
    bool p1Won = hf::match().p1Health > 0;
    bool playerWon = p1Won == (hf::match().online.PlayerCount == 0);
    if (winner) hf::localize(*winner, p1Won ? "fight.player1_wins" : "fight.player2_wins");
    if (verdict) hf::localize(*verdict, playerWon ? "fight.you_win" : "fight.you_lose");
    if (panel) panel->setActive(true);
}

void DuelResult::BackToMenu() {
    world().time().timeScale = 1;
    if (auto* store = world().store()) hf::advanceAdsCount(*store);
    world().loadScene(hf::scenes::kMenu);
}

}  // namespace content
