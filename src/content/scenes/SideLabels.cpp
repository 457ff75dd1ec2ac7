/*
 * Puts a side mark over each fighter's head and keeps trying until the head is there. The builder
 * creates both labels hidden, with a WorldFollow that has no target yet, and stores them in the
 * script on the canvas. The script's start and frame calls then share one routine that gives each
 * label its target and shows it.
 */
#include "content/scenes/SideLabels.hpp"

#include "content/scenes/SceneKit.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIRect.hpp"
#include "engine/ui/WorldFollow.hpp"
#include "game/state/Names.hpp"

namespace content {
namespace {

// Just above the crown of a head of the fighter's scale.
constexpr eng::Vec2 kAboveHead{0, 0.75f};

}  // namespace

void SideLabels::attach() {
    const std::string_view heads[2] = {hf::names::kP1Head, hf::names::kP2Head};
    for (size_t side = 0; side < 2; ++side) {
        eng::GameObject* label = labels[side].get();
        if (!label) continue;
        auto* follow = label->getComponent<eng::WorldFollow>();
        // A label that has its target is left alone, so the search by name runs only for a side
        // still waiting, and the two sides may attach in different frames.
        if (!follow || follow->target) continue;
        if (eng::GameObject* head = world().find(heads[side])) {
            follow->target = head;
            label->setActive(true);
        }
    }
}

SideLabels& buildSideLabels(eng::World& world, eng::GameObject& canvas) {
    auto& script = canvas.addComponent<SideLabels>();
    for (int side = 0; side < 2; ++side) {
        std::string mark = side == 0 ? "P1" : "P2";
        eng::Text& t = buildLabel(world, canvas, ("SideLabel" + mark).c_str(), eng::anchor::topLeft,
                                  {0, 0}, {320, 40}, mark, 30);
        t.color = kSideMarkColour[side];
        t.shrinkToFit = true;
        eng::GameObject& o = t.gameObject();
        // The horizontal pivot of one half centres the 320 wide label on the followed point.
        o.getComponent<eng::UIRect>()->pivot = {0.5f, 1};
        o.addComponent<eng::WorldFollow>().offset = kAboveHead;
        o.setActive(false);
        script.labels[size_t(side)] = &o;
    }
    return script;
}

}  // namespace content
