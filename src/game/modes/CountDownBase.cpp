/*
 * Lowers the mode's fight flag and hides the joysticks on creation, then adds up time until both
 * can be put back. Frames and fixed steps feed the same count(), and inSteps_ lets just one of
 * them through, so no time is added twice. The flags belong to the match state and are reached
 * through wiring().
 */
#include "game/modes/CountDownBase.hpp"

#include <array>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/state/MatchState.hpp"

namespace hf {
namespace {

// The order in which the scenes' joystick parts are switched, kept as the scenes expect it.
constexpr std::array<size_t, CountDownBase::kJoysticksUsed> kJoyOrder{0, 1, 3, 2};

}  // namespace

void CountDownBase::onCreated() {
    *wiring().fight = false;
    switchJoysticks(false);
}

void CountDownBase::onFrame() {
    if (!inSteps_) count(world().time().deltaTime);
}

void CountDownBase::onFixedStep() {
    if (inSteps_) count(world().time().fixedDeltaTime);
}

void CountDownBase::count(float seconds) {
    const CountDownWiring w = wiring();
    if (!*w.start) return;
    i += seconds;
    if (i > kShowJoysticksAfter) switchJoysticks(true);
    // One long step may pass both limits: from 3.6 to 4.1 the joysticks return first, then the
    // fight opens in the same call.
    if (i > kFightAfter) {
        *w.fight = true;
        if (w.clock) *w.clock = true;
        gameObject().setActive(false);
    }
}

void CountDownBase::switchJoysticks(bool on) {
    for (size_t index : kJoyOrder) {
        eng::GameObject* part = index < Joy.size() ? Joy[index].get() : nullptr;
        eng::Graphic* image = part ? part->getComponent<eng::Graphic>() : nullptr;
        if (image) {
            image->setEnabled(on);
        } else if (!warnedJoy_) {
            // A joystick that cannot be hidden would take touches during the count-in.
            eng::Log::warn(std::string(wiring().member) + " on '" + gameObject().name() +
                           "': Joy[" + std::to_string(index) +
                           "] is missing or has no image; it is skipped");
            // One warning per component: further missing parts are skipped silently.
            warnedJoy_ = true;
        }
    }
}

}  // namespace hf
