#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class HingeJoint;
class Rigidbody;
}  // namespace eng

namespace hf {

// A hinged border that hangs frozen through the count-in and swings free once the level fight
// opens.
class CircleBorder : public eng::Component {
  public:
    eng::Ref<eng::HingeJoint> h;  // own hinge, found at start
    eng::Ref<eng::Rigidbody> r;   // own body, found at start

    void onStarted() override;
    void onFrame() override;
};

}  // namespace hf
