/*
 * Finds the fighter by tag, then copies its health into the image's fill each frame.
 */
#include "game/combat/HealthPlayerSlider.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/HealthFill.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/state/Names.hpp"

namespace hf {

void HealthPlayerSlider::onCreated() {
    img = gameObject().getComponent<eng::Image>();
    // A fill method already chosen is kept; only None is replaced.
    if (img && img->fillMethod == eng::FillMethod::None)
        img->fillMethod = eng::FillMethod::Horizontal;
}

// A frame without a known fighter is spent finding it.
void HealthPlayerSlider::onFrame() {
    if (!Player) {
        Player = world().findWithTag(tags::kPlayer);
        return;
    }
    const PlayerHealth* health = Player->getComponentInParent<PlayerHealth>();
    // Without a PlayerHealth on the object or above it, the bar keeps its last fill.
    if (!health) return;
    // Health 45 gives 0.45; -20 gives 0.
    i = healthFill(health->iHealth);
    if (img) img->fillAmount = i;
}

}  // namespace hf
