#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class PageStack;
class Text;
}  // namespace eng

namespace hf {

// The online duel's simulated search, from the play menu's online tile: the connecting overlay
// with its dots for a number of seconds drawn once a visit (1 to 9), then the duel through the
// scene fader; without a network, the no-internet overlay instead. Nothing is contacted. Once
// started it runs on, even with its overlay covered, until it is cancelled or the scene changes.
class OnlineSearch : public eng::Component {
  public:
    eng::Ref<eng::PageStack> Pages;
    eng::Ref<eng::Text> ConnectionTxt;  // the dots
    float timerConnect = 0;             // seconds searched
    float timerTxtCon = 0;              // the dots' phase, 0 to 1.1
    bool isConnectedon = false;
    int maxConnectedTime = 0;

    void begin();   // a visit's start: no search, its length drawn
    void start();   // the online tile
    void cancel();  // the connecting overlay's cancel button

    void onFrame() override;

  private:
    void animate();
};

}  // namespace hf
