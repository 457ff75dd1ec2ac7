#pragma once
#include <memory>

#include "engine/render/Texture.hpp"

namespace content {

// The pictures a fighter is made of. Every skin paints each kind in its own colours and style.
enum class LimbKind { Head, BodyUp, BodyDown, UpperArm, LowerArm, UpperLeg, LowerLeg, Shield };

// Paints limb `kind` of `skin` (0..15) into a fresh texture, facing right, with its pivot where
// the limb's collider is centred. The bruised variant carries bruises and scratches over the
// same silhouette, so it can replace the clean picture on a hit. The shield is the same for
// every skin.
std::shared_ptr<eng::Texture> paintLimb(LimbKind kind, int skin, bool bruised = false);

// The same picture, painted once per kind, skin and variant and shared afterwards.
eng::TexturePtr limbTexture(LimbKind kind, int skin, bool bruised = false);

// World size of the sprite that shows a limb picture at the fighter's scale.
eng::Vec2 limbSpriteSize(LimbKind kind);

}  // namespace content
