#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {
class World;
}

// The stored settings that many scripts read, each read one way.
namespace hf {

// The integer under `key`, or 0 when the world has no store (an absent key reads 0 as well).
int storedInt(const eng::World& world, std::string_view key);

// "2PMode": the campaign is played by two on one device. The stored 0 and 1 mean what they say;
// any other value (a damaged or hand-edited store) means one player, with a log line when that
// value turns up, so that the level, the enemies and the damage rules agree.
bool twoPlayerMode(const eng::World& world);

// "SFX" is 0: sound effects play. "PRT" is 0: hits spill blood. An absent store reads as the
// defaults, on.
bool soundEffectsOn(const eng::World& world);
bool bloodOn(const eng::World& world);

// "Skin", the skin the player wears, 0 to 15. A value outside (a damaged or hand-edited store)
// gives skin 0 with a log line naming `reader`, never a fighter that has no template.
int wornSkin(const eng::World& world, std::string_view reader);

// The player's name as stored under "MyName", ready to show: control characters dropped, spaces
// trimmed at both ends and at most kPlayerNameLength characters, so that a hand-edited store
// cannot break a label. Empty when no name was given.
inline constexpr size_t kPlayerNameLength = 16;
std::string storedPlayerName(const eng::World& world);

}  // namespace hf
