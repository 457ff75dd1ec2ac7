#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// An automatic shooter on a weapon: while the weapon is shown it fires a copy of `bullet` from
// `Spawn` every `timeMax` seconds of game time, fight or no fight, and asks GunSound for the shot
// sound. Gun and Egg are the two that the weapons carry.
class Shooter : public eng::Component {
  public:
    std::string bullet;    // projectile template
    eng::ObjectRef Spawn;  // muzzle: the shot leaves here, flying along its right-hand side
    float time = 0;        // seconds since the last shot
    float timeMax = 1;     // seconds between shots

    void onFrame() override;

  private:
    bool fire();
    bool warned_ = false;
};

}  // namespace hf
