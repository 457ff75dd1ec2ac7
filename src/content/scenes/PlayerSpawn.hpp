#pragma once
#include <string>

#include "game/frontend/SetSkin.hpp"

namespace content {

// The one player's fighter in the skin worn, from the sixteen fighter templates, with the main
// camera on its head; its shield picture shows, so that the booster script finds it by its tag
// and hides it until a shield is bought. With two players the spawner on the camera creates the
// fighters instead, and this does nothing (the one-player modes are never two).
class PlayerSpawn : public hf::SetSkin {
  public:
    PlayerSpawn();
    std::string fighterName;  // the copy's name when set, else the template's "(Clone)"
    bool showShield = true;   // only where a booster script is there to hide it

    void onCreated() override;

  protected:
    void dressed(eng::GameObject& fighter) override;
};

}  // namespace content
