/*
 * Sums frame times and destroys the whole object past the limit.
 */
#include "game/combat/Blood.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"

namespace hf {

void Blood::onFrame() {
    i += world().time().deltaTime;
    if (i > kLifeSeconds) world().destroy(&gameObject());
}

}  // namespace hf
