#pragma once
#include "engine/Math.hpp"
#include "engine/render/Texture.hpp"

// The pictures of the zombie games, painted once and shared.
namespace content::zombieart {

// The zombie games' accent: their panels' bands and titles.
inline constexpr eng::Color kGreen = eng::Color::rgb(0x9CCC65);

// A graveyard under a green moon: dead trees, a chapel, an iron fence, tombstones and ground mist.
// The floor line of the arena meets the foot of the tombstones.
eng::TexturePtr graveyardBackdrop();
// Trodden earth with moss on top, the arena's floor.
eng::TexturePtr graveyardFloor();
// A skull, for the kill counter.
eng::TexturePtr skull();
// A stopwatch, for the game clock.
eng::TexturePtr clock();

}  // namespace content::zombieart
