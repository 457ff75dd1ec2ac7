#pragma once
#include "content/fighters/FighterArt.hpp"
#include "engine/render/Texture.hpp"

namespace content {

// Enemy looks that none of the sixteen skins gives: the zombie of the survival waves (green-grey
// skin, torn clothes, dead eyes) and the masked, armoured raider of the defence mode.
enum class EnemyLook { Zombie, Raider };

// One limb of a look, clean or bruised, on the same canvas and pivot as the skins' picture of
// that kind, so it fits the fighter rig's sprite sizes and colliders. Painted once, then shared.
eng::TexturePtr enemyLimbTexture(EnemyLook look, LimbKind kind, bool bruised = false);

}  // namespace content
