#pragma once
#include "engine/Component.hpp"

namespace hf {

// An electrified solid: an enemy limb that lets go of it takes 9 from its living enemy. Player
// fighters are immune.
class Lasers : public eng::Component {
  public:
    static constexpr int kShock = 9;

    void onContactEnded(const eng::Collision& contact) override;
};

}  // namespace hf
