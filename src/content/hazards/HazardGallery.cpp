// A room with one of each hazard, to look at them and try them with the fighter: arrows or WASD
// steer it as in the sandbox. The level fight opens after two seconds, so the swing ring and the
// mover are seen frozen first and then in motion; the laser lights after ten.
#include <string>

#include "content/arena/Arena.hpp"
#include "content/fighters/Fighters.hpp"
#include "content/hazards/Hazards.hpp"
#include "content/scenes/SceneKit.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "game/arena/OBJTransform.hpp"
#include "game/campaign/CountDown.hpp"
#include "game/state/SharedFlags.hpp"

namespace content {
namespace {

constexpr float kFightOpensAfter = 2;  // seconds

class GalleryFightStart : public eng::Component {
  public:
    void onFrame() override {
        waited_ += world().time().deltaTime;
        if (waited_ >= kFightOpensAfter) hf::CountDown::Fight = true;
    }

  private:
    float waited_ = 0;
};

struct Placement {
    std::string_view name;
    eng::Vec2 at;
};

}  // namespace

void buildHazardGallery(eng::World& w) {
    hf::clearMatchStart(w);
    buildArena(w, {.width = 30, .height = 10});
    eng::GameObject& camera = buildMainCamera(w, 8.6f);
    camera.setPosition({0, 5.9f});
    buildFightEffects(w, camera);
    camera.addComponent<GalleryFightStart>();

    // The border layouts fill the middle 18 units; the rest stand on the floor beneath them or
    // beside them, clear of each other.
    static constexpr Placement kItems[] = {
        {hazards::kBorderLayouts, {0, 0}},        {hazards::kSwingRing, {-12.5f, 8.6f}},
        {hazards::kSpikes, {-12.5f, 0}},          {hazards::kSpikesAll, {-5, 0}},
        {hazards::kShockPost, {-2, 0}},           {hazards::kBouncer, {2, 1.2f}},
        {hazards::kLaserEmitter, {13.5f, 4.45f}},
    };
    for (const Placement& p : kItems) w.instantiate(p.name, p.at);
    // The mover shows a path set by the level: up and down beside the laser.
    if (eng::GameObject* mover = w.instantiate(hazards::kMover, {10.8f, 1}))
        if (hf::OBJTransform* path = moverPath(*mover)) {
            path->dot = {{0, 0, 0}, {0, 2.5f, 0}};
            path->speed = 1;
        }

    // A fighter dropped onto the spikes.
    buildFighter(w,
                 {.name = "Player", .position = {-12.5f, 3}, .armed = true, .playerHealth = true});
}

}  // namespace content
