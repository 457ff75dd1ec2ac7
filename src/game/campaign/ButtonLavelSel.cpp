#include "game/campaign/ButtonLavelSel.hpp"

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/ui/Image.hpp"
#include "game/state/CampaignProgress.hpp"
#include "game/state/MatchState.hpp"

namespace hf {

void ButtonLavelSel::registerHandlers() {
    eng::Handlers::add<ButtonLavelSel>("ButtonLavelSel", "LoadMyLevel",
                                       &ButtonLavelSel::LoadMyLevel);
}

// A level opens when the level before it in the same set has been won, as its star key (written on
// every win) records. The level-passed key is shared by all five sets, so it would open every
// set's level n + 1 at the first win of any level n.
void ButtonLavelSel::RefBTN() {
    const eng::ProgressStore* store = world().store();
    const int before = openedBy.value_or(myLevel - 1);
    onLoad = before < 1 || (store && campaign::won(*store, mySet, before));
    if (LuckBTN) LuckBTN->setActive(!onLoad);
    const int stars = store ? campaign::starsOf(*store, mySet, myLevel) : 0;
    if (stars < 1 || stars > 3) return;
    // Stars hide the lock but do not open the level by themselves.
    if (LuckBTN) LuckBTN->setActive(false);
    eng::Image* places[] = {S1.get(), S2.get(), S3.get()};
    for (int k = 0; k < stars; ++k)
        if (places[k]) places[k]->texture = S;
}

void ButtonLavelSel::LoadMyLevel() {
    if (!onLoad) return;
    match().transition.request(Loadlevel);
}

}  // namespace hf
