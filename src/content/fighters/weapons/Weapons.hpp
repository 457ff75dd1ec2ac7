#pragma once
#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/Math.hpp"
#include "engine/audio/AudioClip.hpp"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

struct FighterRig;

namespace weapons {
inline constexpr std::string_view kArrow = "Arrow";      // the bow's shot
inline constexpr std::string_view kEggShot = "EggShot";  // the egg launcher's shot
inline constexpr std::string_view kGunSound = "GunSound";
// Shots fly in front of every fighter (limbs sort below 30) and behind the hit pictures.
inline constexpr int kShotOrder = 30;
}  // namespace weapons

// Registers the two shot templates.
void registerWeaponTemplates(eng::World& world);

// Gives a player's fighter its nine weapons, hidden, on the near lower arm, and the WeaponLVL on
// its root that shows the chosen one; the limbs move to the layer that weapons and shots pass
// through. The weapons draw just under that arm, at `sortingOrder` + 8.
void armWithWeapons(eng::World& world, const FighterRig& rig, int sortingOrder);

// Nine fighters hanging side by side from the ceiling, facing left, fighter N holding weapon N,
// the first with its waist at `origin` + (0, 2.3) and the others 1.6 units apart to the left.
void placeWeaponRack(eng::World& world, eng::Vec2 origin);

// What a weapon of slot 0..8 does, for the line that explains it: the health one hit takes (one
// shot's, for the two shooters) and, for those, the seconds between two shots; 0 for melee.
struct WeaponFacts {
    int damage = 0;
    float secondsBetweenShots = 0;
};
WeaponFacts weaponFacts(size_t slot);

// The scene's shot-sound player.
eng::GameObject& buildGunSound(eng::World& world);
// The bow's twang with the pop of the egg launcher in it.
std::shared_ptr<const eng::AudioClip> shotClip();

}  // namespace content
