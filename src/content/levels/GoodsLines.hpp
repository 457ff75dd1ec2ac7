#pragma once
#include <cstddef>

namespace eng {
class Text;
}

// The one line that explains a booster or a weapon: what it does and for how long, in the
// player's language, with the numbers the game itself plays by, so that the shop and a level's
// info panel say the same and stay true when a value changes.
namespace content {

// `booster` indexes hf::keys::kBoosterKeys; `slot` is a weapon's slot 0..8.
void describeBooster(eng::Text& text, size_t booster);
void describeWeapon(eng::Text& text, size_t slot);

}  // namespace content
