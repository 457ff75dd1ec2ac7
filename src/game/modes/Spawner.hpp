#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// Creates the two fighters of a two-fighter scene with their skins, names them "P1" and "P2" and
// hands each to its control script. In the online duel it also draws the player's side (into the
// match state) and the opponent's skin.
class Spawner : public eng::Component {
  public:
    std::vector<std::string> Skins;  // fighter templates in skin order
    eng::ObjectRef P1S, P2S;         // spawn points
    eng::ObjectRef p1, p2;           // the created fighters
    int OPCount = 0;                 // the opponent's skin number, 0 to 11
    // The two players share one keyboard: each fighter takes a half of it and a gamepad of its
    // own (the duel). Outside the online duel only; there the player has the whole keyboard.
    bool splitKeys = false;
    // The two sides' skins where the scene was told them (the duel with a friend: each device
    // brings its own); -1 takes the side's stored choice.
    std::array<int, 2> chosenSkins{-1, -1};

    void onCreated() override;

  private:
    int validSkin(int skin) const;
    eng::GameObject* spawn(int skin, const eng::ObjectRef& at);
};

}  // namespace hf
