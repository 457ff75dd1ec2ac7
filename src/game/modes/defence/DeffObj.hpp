#pragma once

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class Image;
}

namespace hf {

// The object the defence mode is about. Every new touch of an attacker's limb takes one point of
// its health with even odds; once it has none left the game is over. Its bar is full at 100. The
// copy that other scripts read is the match state's "DeffObj.HealthS", set at creation and on
// every hit.
class DeffObj : public eng::Component {
  public:
    static constexpr int kFullHealth = 100;

    int Health = kFullHealth;         // the scene sets the starting value
    eng::Ref<eng::Image> HealthFill;  // the object's health bar

    void onCreated() override;
    void onFrame() override;
    void onContactBegun(const eng::Collision& contact) override;
};

}  // namespace hf
