#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.hpp"
#include "engine/render/Texture.hpp"

namespace eng {
class World;
}

namespace content {

// Template names of the pickups, the bonus bumper and the gold mode's diggable ground. Level data
// refers to these names.
namespace pickups {
inline constexpr std::string_view kCoin = "Coin";
inline constexpr std::string_view kCoinEffect = "P50";
inline constexpr std::string_view kHealth = "HealthPickup";
inline constexpr std::string_view kBumper = "Bumper";
inline constexpr std::string_view kBlockGrassSurface = "BlockGrassSurface";
inline constexpr std::string_view kBlockGrass = "BlockGrass";
inline constexpr std::string_view kBlockRock = "BlockRock";
inline constexpr std::string_view kBlockGold = "BlockGold";
inline constexpr std::string_view kBlockMap = "BlockMap";

// Ground and pickups lie behind the fighters (which draw 0..30); the "+50" rises in front.
inline constexpr int kBlockOrder = -5;
inline constexpr int kPickupOrder = -2;
inline constexpr int kCoinEffectOrder = 45;

// The block map's defaults: a 12 by 6 grid of 1-unit blocks, centred on x = 0, whose top edge
// lies on y = 0.
inline constexpr int kMapColumns = 12;
inline constexpr int kMapRows = 6;
}  // namespace pickups

// Registers the templates above.
void registerPickupTemplates(eng::World& world);
// Every pickup, the bumper, a small block map and a row of blocks showing each crack stage, on a
// 16-unit stretch of floor centred on `origin` (a floor top), up to 9 units high.
void placePickupExhibits(eng::World& world, eng::Vec2 origin);

// The art and sound behind the templates, painted or synthesised once and shared.
enum class BlockKind { GrassSurface, Grass, Rock, Gold };
inline constexpr int kCrackStages = 10;
eng::TexturePtr blockPicture(BlockKind kind);
// The block with crack stage `stage` (0 lightest .. 9 about to break) painted over it.
eng::TexturePtr crackedBlockPicture(BlockKind kind, int stage);
eng::TexturePtr coinPicture();
eng::TexturePtr coinEffectPicture();  // "+50" beside a small coin
eng::TexturePtr healthPicture();
eng::TexturePtr bumperPicture();
std::shared_ptr<const eng::AudioClip> coinChime();

}  // namespace content
