/*
 * Set 3 with the default level 10 opens once the star key of set 2, level 10 is above zero;
 * without a store only set 1 is open.
 */
#include "game/campaign/ButtonLevelSet.hpp"

#include "engine/GameObject.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

void ButtonLevelSet::RefBTN() {
    const eng::ProgressStore* store = world().store();
    onLoad = Myset <= 1 || (store && store->getInt(keys::starKey(Myset - 1, LavelToOpenNext)) > 0);
    if (LuckBTN) LuckBTN->setActive(!onLoad);
}

}  // namespace hf
