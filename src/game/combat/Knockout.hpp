#pragma once

namespace eng {
class World;
}

namespace hf {

// Below this speed (m/s) every limb of a knocked-out fighter counts as come to rest.
inline constexpr float kSettledLimbSpeed = 0.5f;

// True while a knocked-out fighter is still falling: the game's time runs and some limb of a dead
// fighter (a player's, an enemy's or a duel side's) moves faster than kSettledLimbSpeed. With the
// time stopped nothing moves on screen, whatever the bodies' velocities say.
bool knockedOutFighterFalling(const eng::World& world);

}  // namespace hf
