#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

class SpawnerAIInvMode;

// The kill watcher of both zombie games. Every physics step it takes each watched zombie whose
// health is gone off the field, counts the kill for the game of this scene and asks the spawner
// for a replacement at once.
class AIDes : public eng::Component {
  public:
    std::vector<eng::ObjectRef> Enemy;  // the zombies being watched
    eng::Ref<SpawnerAIInvMode> s;       // asked for a replacement after each kill

    // Rebuilds the watched list: every object tagged "Enemy".
    void GetEnemy();

    void onFixedStep() override;
};

}  // namespace hf
