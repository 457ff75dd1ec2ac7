#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace content {

// Stands in for the online duel's match controller at the end of a fight: once the spawner has
// dealt the sides it colours the two health bars (the player's green, the computer's red, as the
// default skin is tinted) and marks the player's with "YOU"; when a fighter dies (MPModeUI.Win)
// it takes the request and shows who won, with a way back to the hub.
class DuelResult : public eng::Component {
  public:
    eng::Ref<eng::Image> p1Fill, p2Fill;  // the bars' fills
    eng::Ref<eng::Text> p1Name, p2Name;   // the labels under them
    eng::ObjectRef panel;                 // the result, hidden until the end
    eng::Ref<eng::Text> winner, verdict;  // "P1 wins", and what it means for the player

    void onStarted() override;
    void onFrame() override;
    // The result panel's way out: back to the hub, as every fight's exit does it.
    void BackToMenu();
};

}  // namespace content
