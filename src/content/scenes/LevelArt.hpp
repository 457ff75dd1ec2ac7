#pragma once
#include "engine/render/Texture.hpp"

// The pictures of a level's panels and controls, painted once and shared.
namespace content::levelart {

eng::TexturePtr star();       // a gold star, for earned stars
eng::TexturePtr emptyStar();  // the slot of a star not earned
eng::TexturePtr coin();
eng::TexturePtr pauseIcon();

// The booster kinds a level offers, each with its own picture.
enum class BoosterIcon { Shield, Power, Force, Health, Invulnerability, Speed, Dead };
eng::TexturePtr booster(BoosterIcon kind);

}  // namespace content::levelart
