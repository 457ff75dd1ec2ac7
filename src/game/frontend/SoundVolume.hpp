#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class Slider;
class Text;
}  // namespace eng

namespace hf {

// A volume slider of the settings page for one stored level ("MusicVolume" or "SFXVolume"): the
// sound follows the slider at once and the percentage is stored when the drag ends.
class SoundVolume : public eng::Component {
  public:
    std::string key;
    int group = 0;  // the audio device's mixer group the level drives
    eng::Ref<eng::Slider> slider;
    eng::Ref<eng::Text> percent;  // "70 %"

    void onStarted() override;
    // "SoundVolume.Down" and "SoundVolume.Up", for keys and for automation scripts.
    static void registerHandlers();
    // Ten percent quieter or louder, stored at once.
    void Down() { step(-10); }
    void Up() { step(10); }

  private:
    void step(int delta);
    void follow(float value, bool store);
};

}  // namespace hf
