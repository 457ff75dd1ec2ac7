#pragma once
#include <cstdint>
#include <optional>

#include "game/modes/MatchScreen.hpp"

namespace eng {
class Text;
}

namespace hf {

namespace netplay {
class FriendMatch;
}

// The controller of the duel with a friend on another device. The scene is built twice: first
// while the link pairs and the two sides greet (the room code and a way to cancel), then, once
// the host's seed has come, again from that seed, so that both devices build the same fight. Its
// fixed steps run only as the lockstep session releases them, each fighter pushed by its side's
// input for that step; the count-in and the clock count steps. The winner is decided in a step,
// on both devices alike, and shown only when both sides reported the same one. Any other end
// (the friend left, the link lost, the fights parted) shows why, with the way back to the hub.
// Like the duel on one device it pays nothing and keeps no record.
class FriendDuelScreen : public MatchScreen {
  public:
    static constexpr float kResultTimeScale = 0.4f;

    FriendDuelScreen() : MatchScreen({.countIn = CountdownKind::FriendDuel, .adAtStart = false}) {}
    ~FriendDuelScreen() override;

    eng::ObjectRef PanelWin;  // the agreed result
    eng::Ref<eng::Text> P1P2, WinnerLine;
    eng::ObjectRef PanelEnd;  // any other end, with its reason
    eng::Ref<eng::Text> EndText;
    eng::Ref<eng::Text> RoomCode, LinkStatus;  // on the start panel, while pairing
    eng::ObjectRef WaitingBanner;              // "waiting for your friend" while a step waits

    static void registerHandlers();

    // Leaving by the panel's cancel or the hub button: the friend is told, then the hub.
    void Cancel();

  private:
    void prepareMatch() override;
    void openMatch() override;
    void matchFrame() override;
    // From the first step to the end: a pause (or looking away) holds both devices.
    bool mayPause() const override;

    netplay::FriendMatch* friendMatch() const;
    void showLinking(netplay::FriendMatch& fm);
    bool mayStep();
    void stepped();
    void decideInStep(uint32_t step);
    void showEnd(netplay::FriendMatch& fm);
    void showAgreedWinner(uint8_t winner);

    bool ended_ = false;
    bool stepReleased_ = false;
    uint32_t step_ = 0;
    std::optional<uint8_t> ourWinner_;
};

}  // namespace hf
