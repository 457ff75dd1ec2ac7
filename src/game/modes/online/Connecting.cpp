#include "game/modes/online/Connecting.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Text.hpp"

namespace hf {
namespace {

bool inside(float v, float low, float high) {
    return low < v && v < high;
}

}  // namespace

// The last text stays while the phase climbs from 0 to 1 again.
void Connecting::onFrame() {
    if (!text) text = gameObject().getComponent<eng::Text>();
    i += 2 * world().time().deltaTime;
    if (inside(i, 1, 2)) counter = ".        ";
    if (inside(i, 2, 3)) counter = "..       ";
    if (inside(i, 3, 4)) counter = "...      ";
    if (i > 4) i = 0;
    if (text) text->text = counter;
}

}  // namespace hf
