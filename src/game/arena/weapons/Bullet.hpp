#pragma once
#include "game/arena/weapons/Projectile.hpp"

namespace hf {

// An arrow: takes 8 from a living enemy and sticks where it lands, moving with what it hit,
// until it is removed 5 seconds later.
class Bullet : public Projectile {
  public:
    static constexpr int kDamage = 8;
    static constexpr float kStuckSeconds = 5;

  protected:
    int damage() const override { return kDamage; }
    void land(eng::GameObject& touched) override;
};

}  // namespace hf
