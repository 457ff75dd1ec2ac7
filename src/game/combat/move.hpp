#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// Drives the one fighter of the one-player modes: every fixed step the keyboard and the joystick
// each push its head (see PlayerPush.hpp). The speed booster doubles the push for the rest of the
// fight.
class move : public eng::Component {
  public:
    eng::ObjectRef _head;  // the limb that receives the force
    float Speed = 32;      // force per unit of axis, the same as fighter one of the duel

    void onFixedStep() override;
};

}  // namespace hf
