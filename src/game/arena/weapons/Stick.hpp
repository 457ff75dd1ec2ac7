#pragma once
#include "engine/Component.hpp"

namespace hf {

// Melee damage of a weapon: when the weapon leaves an enemy limb it takes `dmg` from that enemy,
// once per contact, and only in a started level, defence or zombie-survival fight. Elsewhere the
// weapon only strikes as a solid part of the hand.
class Stick : public eng::Component {
  public:
    int dmg = 0;  // health taken per contact

    void onContactEnded(const eng::Collision& contact) override;
};

}  // namespace hf
