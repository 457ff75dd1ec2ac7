#pragma once
#include "engine/Component.hpp"

namespace content {

// Stands in for the one-player level controller while its panels are not built: it clears the
// start and fight flags when the scene starts, as every controller does, and its button closes
// the start panel (UIPlayMode.isStart), which starts the count-in.
class LevelStart : public eng::Component {
  public:
    void onCreated() override;
    void Begin();  // "LevelStart.Begin"
};

}  // namespace content
