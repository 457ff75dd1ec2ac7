#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// Puts a fight's on-screen joystick on the side "Joy" asks for: the right-hand one when it is
// non-zero, the left-hand one otherwise; the other is hidden.
class SetJoy : public eng::Component {
  public:
    eng::ObjectRef LJ, RJ;

    void onStarted() override;
};

}  // namespace hf
