#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// From `kills` kills of the running game on, a new zombie pushes its head with `speed`.
struct ZombieSpeedStep {
    int kills = 0;
    float speed = 0;
};

// The zombie spawner of both zombie games: each call creates one zombie from the template at a
// spawn point drawn at random, named "Enemy". It spawns one at its creation; the kill watcher
// (AIDes) asks for one after every kill, so the number on the field stays what the scene began
// with. A new zombie's push grows with the score, as the speed steps say.
class SpawnerAIInvMode : public eng::Component {
  public:
    std::string ZombieSkin;                // the zombie template; it carries the tag "Enemy" and AI
    std::vector<eng::ObjectRef> Spawners;  // spawn points, at least one
    std::vector<ZombieSpeedStep> SpeedSteps;  // ascending kills; none keeps the template's speed

    void onCreated() override;
    // Spawns one zombie; returns it, or null (with a log line) when the scene set no template or
    // no spawn point.
    eng::GameObject* StartInstAI();

    // The speed of the last step reached with `kills`; nothing before the first step.
    static std::optional<float> speedFor(const std::vector<ZombieSpeedStep>& steps, int kills);

  private:
    bool warned_ = false;
};

}  // namespace hf
