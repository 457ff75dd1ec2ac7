#pragma once
#include "engine/Component.hpp"

namespace hf {

// The beam of a laser emitter (its collider is a trigger). A limb takes 1 each time it enters
// the lit beam, not while it stays inside; boosters do not shield from it, and it also burns an
// enemy that is already down.
class LaserMap : public eng::Component {
  public:
    static constexpr int kBurn = 1;

    void onTriggerEntered(const eng::TriggerContact& contact) override;
};

}  // namespace hf
