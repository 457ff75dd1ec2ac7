#pragma once
#include "engine/Component.hpp"

namespace hf {

// A blood splash removes itself 1.3 seconds of game time after it appeared.
class Blood : public eng::Component {
  public:
    static constexpr float kLifeSeconds = 1.3f;

    float i = 0;  // age, seconds

    void onFrame() override;
};

}  // namespace hf
