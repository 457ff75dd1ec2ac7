// One of each hazard laid out in a 30-unit stretch of floor, for the arena gallery.
#include <string>

#include "content/hazards/Hazards.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "game/arena/OBJTransform.hpp"

namespace content {
namespace {

struct Placement {
    std::string_view name;
    eng::Vec2 at;
};

}  // namespace

void placeHazardExhibits(eng::World& w, eng::Vec2 origin) {
    // The border layouts fill the middle 18 units; the rest stand on the floor beneath them or
    // beside them, clear of each other.
    static constexpr Placement kItems[] = {
        {hazards::kBorderLayouts, {0, 0}},        {hazards::kSwingRing, {-12.5f, 8.6f}},
        {hazards::kSpikes, {-12.5f, 0}},          {hazards::kSpikesAll, {-5, 0}},
        {hazards::kShockPost, {-2, 0}},           {hazards::kBouncer, {2, 1.2f}},
        {hazards::kLaserEmitter, {13.5f, 4.45f}},
    };
    for (const Placement& p : kItems) w.instantiate(p.name, origin + p.at);
    // The mover shows a path set by the level: up and down beside the laser.
    if (eng::GameObject* mover = w.instantiate(hazards::kMover, origin + eng::Vec2{10.8f, 1}))
        if (hf::OBJTransform* path = moverPath(*mover)) {
            path->dot = {{0, 0, 0}, {0, 2.5f, 0}};
            path->speed = 1;
        }
}

}  // namespace content
