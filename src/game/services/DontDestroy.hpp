#pragma once
#include <string>

#include "engine/Component.hpp"

namespace hf {

// Makes the one music player of the process when it first runs enabled: a copy of the template
// `Sounds` ("BGM"), named "BGM(Clone)", that survives scene loads and starts the menu music at
// once. A live "BGM(Clone)" is kept instead of making a second: entering the start-up scene
// again (a script's `load Splash`, a run that began elsewhere) must not double the music.
class DontDestroy : public eng::Component {
  public:
    // The handler that starts the new player's music in this very frame.
    static constexpr const char* kStartNow = "BGM.begin";

    std::string Sounds = "BGM";

    void onCreated() override;
};

}  // namespace hf
