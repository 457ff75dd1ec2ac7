#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// The menus' change of scene. A requester names the scene in the shared
// `match().transition.loadScene` and raises `startTimer` (`transition.request` does both); the
// fader of the scene then waits `timeToSplash`, fades in a full-screen cover and a caption over 50
// drawn frames, holds the covered screen for 2 s and loads the scene. The shared fields belong to
// the process and survive scene loads; every new scene's fader lowers both flags when it starts, so
// a request left over from an earlier scene is dropped.
class SplashStartSceneScreen : public eng::Component {
  public:
    static constexpr float kFadeStep = 0.02f;  // opacity added per drawn frame
    static constexpr float kOpaque = 0.99f;    // above this the cover counts as opaque
    static constexpr float kHoldSeconds = 2;

    eng::ObjectRef img;  // the cover, an Image; hidden when the scene starts
    eng::ObjectRef txt;  // the caption, a Text faded with the cover
    float i = 0;         // opacity of the fade, never reset
    float time = 0;      // delay counter
    float time2 = 0;     // hold counter
    float timeToSplash = 0;

    // The scene named in words for the caption, in a language (0..4); empty names nothing. The
    // scene's builder supplies it, since only the content knows which level a scene holds.
    std::function<std::string(std::string_view scene, int language)> sceneWords;

    void onStarted() override;
    void onFrame() override;

  private:
    void beginFade();
    bool White();  // one step of the fade; false once it is over
    void writeCaption();
};

}  // namespace hf
