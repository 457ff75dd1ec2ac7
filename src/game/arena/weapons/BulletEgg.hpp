#pragma once
#include "game/arena/weapons/Projectile.hpp"

namespace hf {

// An egg: takes 15 from a living enemy and breaks on whatever it touches.
class BulletEgg : public Projectile {
  public:
    static constexpr int kDamage = 15;

  protected:
    int damage() const override { return kDamage; }
    void land(eng::GameObject& touched) override;
};

}  // namespace hf
