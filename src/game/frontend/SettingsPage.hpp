#pragma once
#include <array>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// The settings page's own work: the four settings that are either-or, each a stored 0 or 1
// shown by one of its two labels; the steps through the five languages; and the way back to the
// consent question.
class SettingsPage : public eng::Component {
  public:
    enum class Toggle { Music, SoundFX, Blood, Joystick };
    // The label for 0 reads "on" (or "left" for the joystick), the one for 1 "off" ("right").
    struct Labels {
        eng::ObjectRef forZero, forOne;
    };
    std::array<Labels, 4> labels;  // in Toggle order

    // Every pair as stored.
    void showStored();
    // Stores the other value and swaps the labels; the music stops or starts again at once.
    void flip(Toggle toggle);
    // The language `delta` steps on, wrapping around the five.
    void stepLanguage(int delta);
    // Forgets the consent answer and starts the start-up sequence again, which asks it.
    void askConsentAgain();

  private:
    static std::string_view keyOf(Toggle toggle);
    void show(Toggle toggle, bool one);
};

}  // namespace hf
