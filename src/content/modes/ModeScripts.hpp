#pragma once
// Small scripts of the defence and gold scenes that are scene dressing rather than game rules.
#include <vector>
#include "engine/Component.hpp"

#include "engine/Handle.hpp"
#include "engine/Math.hpp"

namespace eng {
class SpriteRenderer;
class Text;
}  // namespace eng
namespace hf {
class DeffWaves;
class BonusMenu;
}  // namespace hf

namespace content {

// Paints the defended chest as its health goes: whole, scratched, battered, broken open.
class ChestLook : public eng::Component {
  public:
    eng::Ref<eng::SpriteRenderer> sprite;

    // The picture stage for a health out of 100.
    static int stageFor(int health);
    void onFrame() override;

  private:
    int shown_ = -1;
};

// Announces each new wave in the middle of the screen for a moment, then fades it out.
class WaveBanner : public eng::Component {
  public:
    static constexpr float kShowSeconds = 2.5f;

    eng::Ref<hf::DeffWaves> waves;
    eng::Ref<eng::Text> line;

    void onFrame() override;

  private:
    int announced_ = 0;
    float shownFor_ = kShowSeconds;
};

// Fills the defence mode's game-over panel when it opens: which side fell, and the record.
class DefenceResult : public eng::Component {
  public:
    eng::Ref<eng::Text> reason;
    eng::Ref<eng::Text> best;

    void onEnabled() override;
};

// The coins mined so far in the gold game, live: the gold points times 50 while the clock runs,
// the settled winnings after it.
class GoldCounter : public eng::Component {
  public:
    eng::Ref<hf::BonusMenu> game;
    eng::Ref<eng::Text> line;

    void onFrame() override;

  private:
    int shown_ = -1;
};

// The all-time gold total on the gold game's money panel, read when the panel opens.
class GoldTotal : public eng::Component {
  public:
    eng::Ref<eng::Text> line;

    void onEnabled() override;
};

// Hollows out chambers in the generated block field once it is laid, each around one cell, and
// hangs a bumper in each. Sits on the generator's object after the generator.
class BlockChambers : public eng::Component {
  public:
    std::vector<eng::Vec2> cells;  // (column, row) of each chamber's middle

    void onStarted() override;
};

}  // namespace content
