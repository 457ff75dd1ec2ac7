#pragma once
#include "engine/Component.hpp"

namespace eng {
class UIRect;
}

namespace content::hub {

// Keeps a fighter's preview in the skin shop alive: it breathes, rising and sinking a few pixels,
// each preview on its own beat so that the page never moves in step.
class PreviewBreath : public eng::Component {
  public:
    float phase = 0;
    void onStarted() override;
    void onFrame() override;

  private:
    eng::UIRect* rect_ = nullptr;
    float restY_ = 0;
};

}  // namespace content::hub
