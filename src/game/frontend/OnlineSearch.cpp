#include "game/frontend/OnlineSearch.hpp"

#include <string>

#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/ui/PageStack.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/HubPages.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "platform/device/Reachability.hpp"

namespace hf {

void OnlineSearch::begin() {
    timerConnect = 0;
    timerTxtCon = 0;
    isConnectedon = false;
    maxConnectedTime = eng::Random::range(1, 10);
}

void OnlineSearch::start() {
    using plat::device::Reachability;
    if (plat::device::networkReachability().current() == Reachability::NotReachable) {
        if (Pages) showOver(*Pages, hubpage::kNoInternet);
        return;
    }
    if (Pages) showOver(*Pages, hubpage::kConnecting);
    isConnectedon = true;
}

void OnlineSearch::cancel() {
    isConnectedon = false;
    timerConnect = 0;
    timerTxtCon = 0;
    if (Pages) closePage(*Pages, hubpage::kConnecting);
}

void OnlineSearch::onFrame() {
    if (isConnectedon) animate();
}

void OnlineSearch::animate() {
    const float dt = world().time().deltaTime;
    timerConnect += dt;
    timerTxtCon += dt;
    // Open windows on purpose: at under 10 frames a second one can be missed, and then the dots
    // stop changing.
    auto within = [this](float lo, float hi) { return timerTxtCon > lo && timerTxtCon < hi; };
    // Dots of a count, not literals assigned: GCC 12 warns wrongly (-Wrestrict) about the latter.
    if (ConnectionTxt) {
        if (within(0.2f, 0.3f)) ConnectionTxt->text.assign(1, '.');
        if (within(0.5f, 0.6f)) ConnectionTxt->text.assign(2, '.');
        if (within(0.8f, 0.9f)) ConnectionTxt->text.assign(3, '.');
    }
    if (within(1.0f, 1.1f)) {
        if (ConnectionTxt) ConnectionTxt->text.clear();
        timerTxtCon = 0;
    }
    if (timerConnect > float(maxConnectedTime))
        match().transition.request(std::string(scenes::kMultiplayer));
}

}  // namespace hf
