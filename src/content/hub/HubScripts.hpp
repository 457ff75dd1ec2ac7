#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"

namespace eng {
class Panel;
class Rigidbody;
}  // namespace eng

// Small scripts that make the hub look alive; none of them stores anything.
namespace content::hub {

// Keeps a ragdoll fighter on its feet in the hub, as if on a puppeteer's string: a spring pulls
// its head towards a point that drifts in a slow figure of eight, so the body sways and bounces.
class HubPuppet : public eng::Component {
  public:
    eng::ObjectRef head;
    std::vector<eng::Ref<eng::Rigidbody>> bodies;  // every limb, to carry their weight
    eng::Vec2 anchor;                              // where the head hangs at rest
    eng::Vec2 sway{0.45f, 0.18f};                  // how far it drifts
    float period = 3.2f;                           // seconds per figure of eight
    float phase = 0;

    void onFixedStep() override;

  private:
    double time_ = 0;
};

// Colours a toggle's face by the label it shows: `onLabel` showing reads as on.
class ToggleLook : public eng::Component {
  public:
    eng::ObjectRef onLabel;
    eng::Ref<eng::Panel> face;
    eng::Color on, off;

    void onFrame() override;
};

// Stacked overlays would dim the screen once each; only the topmost active one keeps its dim
// layer, which covers (and blocks) everything below it anyway.
class TopDim : public eng::Component {
  public:
    std::vector<eng::Ref<eng::Panel>> layers;  // in drawing order

    void onFrame() override;
};

// Rings the button of the campaign's mode, one player or two, as "2PMode" stands.
class ModeMark : public eng::Component {
  public:
    eng::ObjectRef onePlayer, twoPlayers;  // the two marks

    void onFrame() override;
};

}  // namespace content::hub
