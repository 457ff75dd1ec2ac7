#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/render/Texture.hpp"

namespace content {

// The motion of a blood splash: the splat pops open and fades towards the end of the splash's
// life, and its droplets fly out and fall. Game time, so it freezes with a paused game.
class BloodSpray : public eng::Component {
  public:
    static constexpr float kGravity = 9.81f;
    static constexpr float kPopSeconds = 0.08f;
    static constexpr float kFadeFrom = 0.9f;  // seconds; the splash is gone at 1.3
    static constexpr float kLife = 1.3f;

    struct Drop {
        eng::ObjectRef object;
        eng::Vec2 velocity;
    };
    eng::ObjectRef splat;
    std::vector<Drop> drops;
    // The drop's picture at each of kBloodTurns angles: a drop points along its flight by
    // showing the nearest, unturned.
    std::vector<eng::TexturePtr> dropTurns;

    void onFrame() override;

  private:
    float age_ = 0;
};

}  // namespace content
