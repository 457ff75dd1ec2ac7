#pragma once
#include <string>
#include <vector>

#include "engine/render/Texture.hpp"
#include "game/modes/MatchScreen.hpp"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace hf {

// The controller of the two-player duel "2PMode": the start panel, the count-in, the match clock,
// the winner as soon as one fighter's health is gone, pause, restart and the way back to the hub,
// and an interstitial at the start and once at the end. The duel pays nothing and keeps no record.
//
// The winner is decided on the first frame a fighter is seen beaten (both at once: "P1") and kept
// from then on; the slow motion behind the result is set again on every frame, as it must outlast
// a pause.
class InvUIMenu : public MatchScreen {
  public:
    static constexpr float kResultTimeScale = 0.4f;

    InvUIMenu() : MatchScreen({.countIn = CountdownKind::Duel}) {}

    eng::ObjectRef PanelWin;   // result panel
    eng::Ref<eng::Text> P1P2;  // winner's side on the result panel: "P1" or "P2"
    bool isAdShown = false;    // the end-of-duel interstitial was asked for

    // The winner's skin and a line in the player's language beside the side; both optional.
    eng::Ref<eng::Image> WinnerSkin;
    std::vector<eng::TexturePtr> SkinPictures;  // by skin number, as the two-player menu stores it
    eng::Ref<eng::Text> WinnerLine;

    // Registers the operations as "InvUIMenu.<name>" for the scene's buttons.
    static void registerHandlers();

    // "P1" or "P2" once a fighter is beaten; empty before.
    const std::string& winner() const { return winner_; }

  private:
    void prepareMatch() override;
    void matchFrame() override;
    eng::ObjectRef restartCloses() const override { return PanelWin; }
    void declareWinner();
    void showWinner();

    std::string winner_;
};

}  // namespace hf
