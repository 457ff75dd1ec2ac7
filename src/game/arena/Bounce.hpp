#pragma once
#include "engine/Component.hpp"

namespace hf {

// A bouncer: whatever starts touching it is driven away from the contact point with `force`,
// and the bouncer itself the other way when it has a body of its own.
class Bounce : public eng::Component {
  public:
    float force = 0;

    void onContactBegun(const eng::Collision& contact) override;
};

}  // namespace hf
