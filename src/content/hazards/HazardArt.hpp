#pragma once
// Internal to the hazards: their sizes in world units (so that art and colliders agree) and
// the painted pictures and synthesised hum behind them.
#include <memory>

#include "engine/Math.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/render/Texture.hpp"

namespace content::hazards {

inline constexpr float kPixelsPerUnit = 96;

inline constexpr eng::Vec2 kEmitterSize{0.9f, 0.5f};
inline constexpr float kBeamLength = 4;
inline constexpr float kBeamWidth = 0.32f;  // the glow; the trigger is the core
inline constexpr float kBeamCoreWidth = 0.14f;
inline constexpr eng::Vec2 kPostSize{0.45f, 2.1f};
inline constexpr eng::Vec2 kSpikesSize{2, 0.5f};  // the picture; the collider is lower
inline constexpr float kSpikesSolidHeight = 0.32f;
inline constexpr float kBumperRadius = 0.45f;
inline constexpr float kRingRadius = 2.2f;  // pivot to the outer edge of the ring
inline constexpr float kRingThickness = 0.28f;
inline constexpr float kRingHalfAngle = 60;  // degrees either side of straight down
inline constexpr eng::Vec2 kMoverSize{2.4f, 0.32f};

eng::TexturePtr emitterArt();
eng::TexturePtr beamArt();
eng::TexturePtr postArt();
eng::TexturePtr spikesArt(bool bloody);
eng::TexturePtr bumperArt();
// A plank of the given size in world units, painted at the hazards' density.
eng::TexturePtr platformArt(eng::Vec2 size);
eng::TexturePtr moverArt();
eng::TexturePtr ringArt();
eng::TexturePtr pivotArt();

std::shared_ptr<const eng::AudioClip> laserHum();

}  // namespace content::hazards
