#include "engine/ui/UIDraw.hpp"

#include "engine/World.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"

namespace eng {

void drawUI(const World& world, Renderer& renderer) {
    for (const UINode& node : layoutUI(world, renderer.outputSize())) {
        const Button* button = node.object->getComponent<Button>();
        UIFrame frame{node.rect, node.scale,
                      button && button->enabled() ? button->tint() : Color::white(),
                      node.smallestTextPx};
        // Careful: a graphic's draw never changes the hierarchy, so the component list is stable.
        for (const auto& c : node.object->components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() && g->visible)
                g->draw(renderer, frame);
    }
}

}  // namespace eng
