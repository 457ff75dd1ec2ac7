/*
 * Copies fighter two's health to the bar each frame, through healthFill and the image found at
 * creation.
 */
#include "game/combat/P2Health.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/HealthFill.hpp"
#include "game/state/MatchState.hpp"

namespace hf {

void P2Health::onCreated() {
    img = gameObject().getComponent<eng::Image>();
    // Only an image without a fill method is changed, so a bar set up to fill another way stays
    // so.
    if (img && img->fillMethod == eng::FillMethod::None)
        img->fillMethod = eng::FillMethod::Horizontal;
}

void P2Health::onFrame() {
    i = healthFill(match().p2Health);
    if (img) img->fillAmount = i;
}

}  // namespace hf
