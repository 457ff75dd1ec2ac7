#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class GameObject;
class World;
}  // namespace eng
namespace hf {
class P1Menu;
class P2Menu;
}  // namespace hf

// The contents of the hub's two mode pages, built into a card the hub's page gives.
namespace content {

// The one-player page: the four records and the defence, zombie and gold entries. An entry whose
// scene this build lacks is shown, greyed, as coming soon.
hf::P1Menu& buildOnePlayerMenu(eng::World& world, eng::GameObject& card);

// The two-player page: both skin choosers with the fighters' portraits and locks, the start and
// back controls, and, once a pair is stored, the choice of mode (the duel, two-player zombies,
// the campaign for two).
hf::P2Menu& buildTwoPlayerMenu(eng::World& world, eng::GameObject& card);

// "P1Menu.<name>", "P2Menu.<name>" and "TwoPlayerModes.<name>".
void registerModeMenuHandlers();

// The mode choice that follows the chooser: it shows whenever the chooser has hidden itself, and
// starts the mode picked through the scene fader.
class TwoPlayerModes : public eng::Component {
  public:
    eng::ObjectRef chooser;  // the P2Menu's object
    eng::ObjectRef choice;   // the panel of mode buttons

    void onFrame() override;

    void Duel();
    void Zombies();
    // The campaign for two: "2PMode" stored as the hub's SetMode2P stores it, then the levels.
    void Campaign();
    // Back to the chooser, to pick other fighters.
    void ChangeFighters();
};

}  // namespace content
