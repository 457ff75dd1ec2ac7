#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// Makes a hit picture rise and fade: at the end of every frame it moves up 0.1 units and loses
// 0.02 of opacity, and it removes itself once it is all but invisible (about 50 frames).
class KickTextDes : public eng::Component {
  public:
    static constexpr float kFadeStep = 0.02f;
    static constexpr float kRiseStep = 0.1f;

    eng::ObjectRef img;  // the picture's own object
    float i = 1;         // current opacity

    void onCreated() override;

  private:
    bool fadeStep();
};

}  // namespace hf
