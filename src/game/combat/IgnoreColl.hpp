#pragma once
#include <array>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// Keeps a ragdoll from tangling and kicking itself: at creation, no two of its eleven limbs may
// collide. Limbs of other fighters and the arena still collide with them.
class IgnoreColl : public eng::Component {
  public:
    eng::ObjectRef Head;
    eng::ObjectRef Body_Up;
    eng::ObjectRef Body_Down;
    eng::ObjectRef Hend_Up_l, Hend_Up_r;
    eng::ObjectRef Hend_Down_l, Hend_Down_r;
    eng::ObjectRef Leg_Up_l, Leg_Up_r;
    eng::ObjectRef Leg_Down_l, Leg_Down_r;

    void onCreated() override;

  private:
    std::array<const eng::ObjectRef*, 11> limbs() const;
};

}  // namespace hf
