/*
 * Each frame picks one text for the shared line: the first tip whose control is active and pointed
 * at or held wins, and the resting text stands in when there is none.
 */
#include "game/frontend/GoodsTip.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace hf {

void GoodsTip::add(eng::Button& control, eng::Text& says) {
    control.longPressSeconds = kLongPressSeconds;
    tips.push_back({&control, &says});
}

void GoodsTip::onFrame() {
    if (!line) return;
    const eng::Text* shown = resting.get();
    for (const Tip& tip : tips) {
        const eng::Button* control = tip.control.get();
        if (!control || !tip.says || !control->gameObject().activeInHierarchy()) continue;
        if (control->hovered() || control->heldLong()) {
            shown = tip.says.get();
            break;
        }
    }
    // Written only on a difference, so an unchanged line is left alone.
    if (shown && line->text != shown->text) line->text = shown->text;
}

}  // namespace hf
