#pragma once
#include <string>
#include <string_view>

namespace eng {
class World;
}
namespace hf {
class SplashStartSceneScreen;
}

namespace content {

inline constexpr const char* kFaderCover = "FaderCover";
inline constexpr const char* kFaderCaption = "FaderCaption";
// The pause between a request and the fade: long enough to see the pressed button answer.
inline constexpr float kFaderDelay = 0.15f;

// The scene fader of a menu scene: a canvas over everything else with the cover (hidden, fully
// transparent until the fade, and holding back every pointer once shown) and its caption, which
// names the scene being loaded in the player's language.
hf::SplashStartSceneScreen& buildSceneFader(eng::World& world);

// A scene named in words ("Chapter 2 · Level 4", "Main menu"); empty for a scene without words.
std::string sceneInWords(std::string_view scene, int language);

}  // namespace content
