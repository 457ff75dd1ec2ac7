#pragma once
#include <array>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

// Light enough to stay readable over the fighters and the arena: side one's green, side two's
// red, as the two players' bars and tints are.
inline constexpr eng::Color kSideMarkColour[2] = {eng::Color::rgb(0x8CFF8C),
                                                  eng::Color::rgb(0xFF8C8C)};

// "P1" and "P2" riding above the two fighters' heads, so that the sides are told apart by more
// than their green and red. The heads may come later than the scene (a spawner makes them), so
// each label waits, hidden, until the head of its side ("P1Head", "P2Head") exists.
class SideLabels : public eng::Component {
  public:
    std::array<eng::ObjectRef, 2> labels;  // the label of side one and of side two

    void onStarted() override { attach(); }
    void onFrame() override { attach(); }

  private:
    void attach();
};

// The two labels, made first on `canvas` so every panel of the scene covers them.
SideLabels& buildSideLabels(eng::World& world, eng::GameObject& canvas);

}  // namespace content
