#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"

namespace eng {
class Text;
class AudioSource;
}  // namespace eng

namespace hf {

// The wallet's warning when a purchase cannot be paid ("NoMoney.isNoMoney"): the wallet text
// flashes red twice and a sound plays (not with effects off). Raising it again while it runs
// does not restart it.
//
// Flash windows, seconds since the signal began (each open at both ends):
//   (0, 0.1) red, (0.2, 0.3) own colour, (0.4, 0.5) red, (0.6, 0.7) own colour.
// It ends at 0.8 s or later, whatever frame gets there, and puts the saved colour back: a long
// frame that steps over a window must not leave the wallet red or the signal running for ever.
class NoMoney : public eng::Component {
  public:
    static constexpr float kEnd = 0.8f;

    eng::Ref<eng::Text> MoneyText;
    eng::Color MoneyColor;
    float timer = 0;
    eng::Ref<eng::AudioSource> Aud;

    void onStarted() override;
    void onFrame() override;

  private:
    void paint(eng::Color colour);
};

// The wallet display: "Money" as a number, every frame.
class Money : public eng::Component {
  public:
    eng::Ref<eng::Text> money;

    void onStarted() override;
    void onFrame() override;
};

}  // namespace hf
