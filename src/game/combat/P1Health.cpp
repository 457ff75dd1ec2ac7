/*
 * Copies fighter one's health to the bar each frame, through healthFill and the image found at
 * creation.
 */
#include "game/combat/P1Health.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/HealthFill.hpp"
#include "game/state/MatchState.hpp"

namespace hf {

void P1Health::onCreated() {
    img = gameObject().getComponent<eng::Image>();
    // A fill amount needs a direction to act along; a method already chosen is kept.
    if (img && img->fillMethod == eng::FillMethod::None)
        img->fillMethod = eng::FillMethod::Horizontal;
}

void P1Health::onFrame() {
    i = healthFill(match().p1Health);
    if (img) img->fillAmount = i;
}

}  // namespace hf
