#pragma once
#include <string>

#include "engine/Component.hpp"

namespace hf {

// The shared fields of the SplashStartSceneScreen script that other scripts read and write. They
// belong to the process, survive scene loads and are put back only by the reset points of the game.
class SplashStartSceneScreen : public eng::Component {
  public:
    static inline std::string loadScene;    // scene to load after the transition screen
    static inline bool startTimer = false;  // start the transition to loadScene
};

}  // namespace hf
