#include "game/services/DontDestroy.hpp"

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "game/state/Names.hpp"

namespace hf {

void DontDestroy::onCreated() {
    for (eng::GameObject* o : world().objects())
        if (o->name() == names::kBgmClone && !o->destroyPending()) return;
    eng::GameObject* player = world().instantiate(Sounds, {0, 0}, 0);
    if (!player) {
        eng::Log::warn("DontDestroy: no template \"" + Sounds + "\"; the game stays silent");
        return;
    }
    player->setSurviveLoads(true);
    // The player's own way to start at once, by name: the music is the front end's business.
    // Without it the music starts at the next frame.
    eng::Handlers::invokeFrom(kStartNow, *player, world());
}

}  // namespace hf
