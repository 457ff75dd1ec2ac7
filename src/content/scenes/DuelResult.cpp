#include "content/scenes/DuelResult.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/state/MatchState.hpp"

namespace content {
namespace {

constexpr eng::Color kPlayerColour = eng::Color::rgb(0x43D15A);
constexpr eng::Color kComputerColour = eng::Color::rgb(0xE5483B);

}  // namespace

void DuelResult::onStarted() {
    bool playerIsP1 = hf::match().online.PlayerCount == 0;
    if (p1Fill) p1Fill->color = playerIsP1 ? kPlayerColour : kComputerColour;
    if (p2Fill) p2Fill->color = playerIsP1 ? kComputerColour : kPlayerColour;
    if (p1Name) p1Name->text = playerIsP1 ? "P1  YOU" : "P1";
    if (p2Name) p2Name->text = playerIsP1 ? "P2" : "YOU  P2";
}

void DuelResult::onFrame() {
    if (!hf::match().online.Win) return;
    hf::match().online.Win = false;
    // Only one side can reach 0: no contact takes health once either is below 1.
    bool p1Won = hf::match().p1Health > 0;
    bool playerWon = p1Won == (hf::match().online.PlayerCount == 0);
    if (winner) winner->text = p1Won ? "P1 wins" : "P2 wins";
    if (verdict) verdict->text = playerWon ? "You win!" : "You lose";
    if (panel) panel->setActive(true);
}

}  // namespace content
