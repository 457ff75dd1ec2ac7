#pragma once
#include <string>
#include <vector>

#include "game/modes/MatchScreen.hpp"

namespace eng {
class Text;
}

namespace hf {

// The match controller of the simulated online duel "Multiplayer". Nothing goes over a network:
// the opponent's name, whether it gets ready, how long it keeps the player waiting and whether it
// leaves are drawn when the scene starts, and the fight is against the computer. The device's
// network reachability is still asked every frame, and its loss leaves for the hub.
//
// States: ready prompt -> waiting for the opponent -> (outcome of the wait) -> count-in -> match
// -> result; the ready prompt's idle limit and a failed wait end in "opponent gone".
//
// The result is settled once, on the first death reported: the first fighter to die loses, and
// when both die in the same report the player wins. Only a player named winner is paid, once;
// later reports (a winner falling apart behind the result panel) change nothing.
class MPModeUI : public MatchScreen {
  public:
    static constexpr int kPrize = 500;
    static constexpr int kNameDraws = 120;  // names drawn from when the table has none

    // No interstitial at the start: the player has just come through the search.
    MPModeUI() : MatchScreen({.countIn = CountdownKind::Online, .adAtStart = false}) {}

    // StartPanel is the ready control.
    eng::ObjectRef PanelToReadyOpponent;  // while the opponent is getting ready
    eng::ObjectRef PanelOpDisconected;    // the opponent has left
    eng::ObjectRef PanelWin;
    eng::Ref<eng::Text> Winer;  // the winner's name on the result panel
    eng::Ref<eng::Text> WinM;   // the reward line; its object shows only when the player wins
    eng::Ref<eng::Text> Name1, Name2;   // name labels of fighter "P1" and fighter "P2"
    eng::Ref<eng::Text> ConnectionTxt;  // dots while waiting for the opponent
    // The opponent's name where the ready prompt announces it; optional.
    eng::Ref<eng::Text> OpponentName;
    std::vector<std::string> Names;  // opponent names (scene data)

    int NameCount = 0;      // drawn name, an index into Names
    int r1 = 0, r2 = 0;     // drawn outcomes of the ready handshake, 0 to 9
    int TimeToDisInt = 0;   // seconds the player may wait before pressing ready, 0 to 29
    int TimeToWaiteOp = 0;  // seconds the opponent keeps the player waiting, 0 to 9
    float timeToDisconect = 0, timeWaitOp = 0, timerTxtCon = 0;
    bool isActivePlayer = false;   // ready was pressed, or the idle limit fired
    bool isWaitOp = false;         // waiting for the opponent
    bool isOpDisconected = false;  // the wait is over and its outcome is due

    // Registers the operations as "MPModeUI.<name>" for the scene's buttons.
    static void registerHandlers();

    void PanelReadyF();
    // The match runs on behind the pause panel: an opponent far away would not wait.
    void Pause() override;
    void PauseBTN() { Pause(); }
    void Disconnect();
    void OpponentDisconected();
    void WinLoseF();

    // How the match ended for the player; None until the first death is reported.
    enum class Outcome { None, Won, Lost };
    Outcome outcome() const { return outcome_; }

    // The player's label: the stored "MyName", or a translated "You" when there is none.
    std::string playerName() const;
    std::string opponentName() const;

  private:
    void prepareMatch() override;
    void openMatch() override;
    void matchFrame() override;
    // The online duel's own pause control only shows its panel; a player who looks away
    // finds the fight stopped all the same.
    void pauseWhileAway() override;
    bool pausedWhileAway() const override;
    void writeNames();
    void idleLimit();
    void waitForOpponent();
    void animateDots();
    void settleWaitOutcome();
    void settle();
    void showPlayerName(eng::Text& label) const;

    Outcome outcome_ = Outcome::None;
};

}  // namespace hf
