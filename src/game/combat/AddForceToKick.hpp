#pragma once
#include "engine/Component.hpp"

namespace hf {

// On chosen limbs: a touch of an enemy limb throws this limb and the enemy's apart with
// `force` - 100, so a force below 100 pulls them together instead.
class AddForceToKick : public eng::Component {
  public:
    static constexpr float kNeutralForce = 100;

    float force = kNeutralForce;

    void onContactBegun(const eng::Collision& contact) override;
};

}  // namespace hf
