#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

class Bounce;

// Keeps the bouncer on its object at full strength: 300 at creation and again every frame of the
// campaign and online fights.
class DesHingleToStart : public eng::Component {
  public:
    static constexpr float kForce = 300;

    eng::Ref<Bounce> b;  // the bouncer on this object

    void onCreated() override;
    void onFrame() override;
};

}  // namespace hf
