/*
 * Mirrors one side's match-state health onto its bar image each frame.
 */
#include "game/combat/SideHealth.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/HealthFill.hpp"
#include "game/state/MatchState.hpp"

namespace hf {

void SideHealth::onCreated() {
    img = gameObject().getComponent<eng::Image>();
    if (img && img->fillMethod == eng::FillMethod::None)
        img->fillMethod = eng::FillMethod::Horizontal;
}

void SideHealth::onFrame() {
    // Any side but 2 shows p1Health; a health of 35 fills 0.35, and -50 fills 0.
    i = healthFill(side == 2 ? match().p2Health : match().p1Health);
    if (img) img->fillAmount = i;
}

}  // namespace hf
