/*
 * Ends an egg's flight by destroying its object, whatever it touched.
 */
#include "game/arena/weapons/BulletEgg.hpp"

#include "engine/World.hpp"

namespace hf {

void BulletEgg::land(eng::GameObject& /*touched*/) {
    world().destroy(&gameObject());
}

}  // namespace hf
