#pragma once
#include <string_view>

#include "engine/Math.hpp"

namespace eng {
class GameObject;
class World;
}  // namespace eng
namespace hf {
class OBJTransform;
}

namespace content {

// Names of the arena hazard templates, as level data refers to them.
namespace hazards {
inline constexpr std::string_view kLaserEmitter = "LaserEmitter";
inline constexpr std::string_view kShockPost = "ShockPost";
inline constexpr std::string_view kSpikes = "Spikes";
inline constexpr std::string_view kSpikesAll = "SpikesAll";  // also hurt the computer enemies
inline constexpr std::string_view kBouncer = "Bouncer";
inline constexpr std::string_view kBorderLayouts = "BorderLayouts";
inline constexpr std::string_view kSwingRing = "SwingRing";
inline constexpr std::string_view kMover = "Mover";

// Drawing orders: solid props sit behind the fighters (0..30), in front of the arena's floor
// (-10); the beam glows over the fighters but under the hit effects (40 and up).
inline constexpr int kPropOrder = -5;
inline constexpr int kBeamOrder = 35;
}  // namespace hazards

// Registers the templates above. Where each one's origin sits:
//  - LaserEmitter: the emitter's centre; the beam hangs 4 units below it (rotate the clone to
//    aim it elsewhere).
//  - ShockPost, Spikes, SpikesAll: the middle of their foot, to stand on a floor top.
//  - Bouncer: the bumper's centre.
//  - BorderLayouts: the middle of the floor top of an 18 by 10 arena.
//  - SwingRing: the pivot the ring hangs from, 2.2 units above its lowest point.
//  - Mover: the middle of its path; moverPath() gives the platform's waypoint script.
void registerHazardTemplates(eng::World& world);

// The waypoint script of a Mover clone (it lives on the clone's "Platform" child, so that the
// points are relative to where the clone was placed); null for any other object.
hf::OBJTransform* moverPath(eng::GameObject& mover);

// One of each template side by side on a 30-unit stretch of floor centred on `origin` (a floor
// top), up to 10 units high.
void placeHazardExhibits(eng::World& world, eng::Vec2 origin);

}  // namespace content
