#pragma once
// The pictures of the defence and gold modes: the treasure chest the raiders come for, at each
// stage of its ruin, and the small icons of their screens.
#include "engine/Math.hpp"
#include "engine/render/Texture.hpp"

namespace content::modeart {

// The chest as it stands in the arena, in world units: the picture, and the solid box of its
// body (the coins heaped on top are not solid), both measured from the floor up.
inline constexpr eng::Vec2 kChestSize{3.0f, 2.4f};
inline constexpr eng::Vec2 kChestBodySize{2.64f, 1.47f};

// 0 whole, 1 scratched, 2 battered, 3 broken open and emptied.
inline constexpr int kChestStages = 4;
eng::TexturePtr chest(int stage);

eng::TexturePtr clockIcon();
eng::TexturePtr pickaxeIcon();
// The dark earth behind the gold mode's blocks, seen where they have been dug away.
eng::TexturePtr dugEarth();

}  // namespace content::modeart
