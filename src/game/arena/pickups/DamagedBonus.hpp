#pragma once
#include "engine/Component.hpp"

namespace hf {

// The gold mode's coin bumper: while the bonus round runs, every new hit by the player's fighter
// pays 3 coins into the round's winnings, rings the hit sound and throws fighter and bumper
// apart.
class DamagedBonus : public eng::Component {
  public:
    static constexpr int kCoinsPerHit = 3;

    float force = 0;

    void onContactBegun(const eng::Collision& contact) override;
};

}  // namespace hf
