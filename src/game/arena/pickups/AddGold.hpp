#pragma once
#include <string>

#include "engine/Component.hpp"

namespace hf {

// A coin lying in the arena: the first player limb to pass through it banks 50 coins at once, in
// any mode and also before the fight starts, and leaves the rising "+50" effect behind.
class AddGold : public eng::Component {
  public:
    static constexpr int kReward = 50;

    std::string P50;  // template of the effect shown where the coin was

    void onTriggerEntered(const eng::TriggerContact& contact) override;
};

}  // namespace hf
