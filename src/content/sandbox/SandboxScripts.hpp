#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"

namespace eng {
class Text;
class SpriteRenderer;
class Rigidbody;
}  // namespace eng

namespace content {

// The engine sandbox's own small behaviours: they show the engine working, nothing of the game.

// Counts the clicks of the sandbox button into a text, in two scripts.
class ClickCounter : public eng::Component {
  public:
    eng::Ref<eng::Text> label;
    int clicks = 0;
    void Press();  // the button's handler: "ClickCounter.Press"
    void onCreated() override { refresh(); }

  private:
    void refresh();
};

// A trigger zone that lights up for a moment whenever something enters it.
class GlowZone : public eng::Component {
  public:
    eng::Ref<eng::Text> label;
    eng::Color idle = eng::Color::rgb(0x3FA7D6, 0.25f);
    eng::Color lit = eng::Color::rgb(0xFFD23F, 0.7f);
    int entries = 0;
    void onCreated() override;
    void onTriggerEntered(const eng::TriggerContact& contact) override;
    void onFrame() override;

  private:
    float glow_ = 0;
};

// Pushes its body along the "Horizontal" and "Vertical" axes (keys, gamepad, on-screen stick).
class AxisMover : public eng::Component {
  public:
    float force = 30;
    void onFixedStep() override;
};

void registerSandboxHandlers();

}  // namespace content
