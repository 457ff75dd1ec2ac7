#pragma once
#include <optional>
#include <string_view>

namespace eng {
class World;
}

namespace hf {

// How many players a scene's fight is for, when the scene itself says so: the one-player zombie
// game, the defence and the gold mine are always one player, the two-player zombie game always two.
// Everywhere else (campaign levels) the stored "2PMode" decides, and this returns nothing. "2PMode"
// is the campaign's switch; read on its own in the zombie scenes, a campaign last played by two
// would hand the one-player zombies a target that does not exist, and the two-player zombie game a
// pair of fighters whose health nothing lowers.
std::optional<bool> twoPlayersByScene(std::string_view scene);

// The fight on screen is fought by two players on one device: the scene's own answer, else the
// campaign's "2PMode" (twoPlayerMode). What the enemies chase, whose health their blows take and
// which shields the boosters show follow this.
bool twoPlayerFight(const eng::World& world);

}  // namespace hf
