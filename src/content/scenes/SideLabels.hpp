#pragma once
#include <array>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

// "P1" and "P2" riding above the two fighters' heads, so that the sides are told apart by more
// than their green and red. The heads may come later than the scene (a spawner makes them), so
// each label waits, hidden, until the head of its side ("P1Head", "P2Head") exists.
class SideLabels : public eng::Component {
  public:
    std::array<eng::ObjectRef, 2> labels;  // the label of side one and of side two
    // The online duel: the player's side, drawn when the fighters are made, shows the name.
    bool onlinePlayerName = false;

    void onStarted() override { attach(); }
    void onFrame() override { attach(); }

  private:
    void attach();
};

// The two labels, made first on `canvas` so every panel of the scene covers them. With
// `onlinePlayerName` the side the player took in the online duel shows the stored name, when
// there is one, instead of its mark.
void buildSideLabels(eng::World& world, eng::GameObject& canvas, bool onlinePlayerName = false);

}  // namespace content
