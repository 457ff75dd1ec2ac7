/*
 * Tests whether a point lies in the arena's rectangle, edges included.
 */
#include "game/arena/ArenaBounds.hpp"

namespace hf {

bool ArenaBounds::contains(eng::Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

}  // namespace hf
