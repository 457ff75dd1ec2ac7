#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class Text;
}

// Small scripts of the zombie scenes that are scene wiring rather than game rules.
namespace content {

// Opens and closes one panel from buttons anywhere below it in the tree ("PanelSwitch.Open",
// "PanelSwitch.Close"): the start panel's "how to play" page.
class PanelSwitch : public eng::Component {
  public:
    eng::ObjectRef panel;

    static void registerHandlers();
    void Open();
    void Close();
};

// Writes a counter that a game script keeps (a kill count) into a label every frame, until
// `until` shows: kills made behind the end-of-game panel earn nothing and are not shown.
class CounterLabel : public eng::Component {
  public:
    const int* value = nullptr;
    eng::Ref<eng::Text> text;
    eng::ObjectRef until;

    void onFrame() override;
};

// The one-player game-over panel's lines beside the score: the coins the kills paid and the
// record, or "new record" when this game beat the one the scene started with. Lives on an object
// that is active from the scene start, so that it sees the record before the game changes it.
class ZombieResult : public eng::Component {
  public:
    eng::ObjectRef panel;  // written while it shows
    eng::Ref<eng::Text> coins, record;

    void onCreated() override;
    void onFrame() override;

  private:
    int recordBefore_ = 0;
    int written_ = -1;
};

// The two-player end panel's lines: which fighter fell, and the kills that were paid for, both
// taken when the panel first shows (the field plays on behind it, and kills made then earn
// nothing).
class Zombie2PResult : public eng::Component {
  public:
    eng::ObjectRef panel;
    eng::Ref<eng::Text> fallen, kills;

    void onFrame() override;

  private:
    bool written_ = false;
};

// Puts the two fighters of a two-player scene on a keyboard half and a gamepad each. Created
// after the spawner, so that the fighters it hands to P1 and P2 exist.
class SplitKeyboard : public eng::Component {
  public:
    void onCreated() override;
};

}  // namespace content
