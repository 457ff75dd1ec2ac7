#pragma once
// Internal to the weapons content: the painted pictures of the weapons and their shots.
#include "engine/Math.hpp"
#include "engine/render/Texture.hpp"

namespace content {

enum class WeaponArt {
    Stick,
    Motuga,
    Kirka,
    Sword,
    Luk,
    Molot,
    Kosa,
    SuperSword,
    Egg,
    Arrow,
    EggShot
};

// A weapon's picture, painted once and shared. Its pivot is the grip (the shot's centre for the
// two shots), its x axis the weapon's long axis pointing away from the hand, as the weapon's
// colliders are laid out.
eng::TexturePtr weaponTexture(WeaponArt art);
// World size of the sprite showing it at the fighters' scale.
eng::Vec2 weaponSpriteSize(WeaponArt art);

}  // namespace content
