#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class AudioSource;
class Text;
}  // namespace eng
namespace hf {
class UIPlayMode;
}

// Small scripts of the level scenes that are scene wiring rather than game rules.
namespace content {

// Offers the double reward on the money panel while its controller says it can be had (a
// rewarded video is ready and the reward has not been doubled yet). Runs only while its panel
// shows.
class DoubleRewardOffer : public eng::Component {
  public:
    eng::ObjectRef button;
    std::function<bool()> offered;

    void onFrame() override;
};

// A booster control beyond the level's five slots ("Speed" and "dead" have setters but no slot):
// offered while its count is positive, it spends the booster through its setter, hides itself
// and costs the second star, as the slots do.
class ExtraBooster : public eng::Component {
  public:
    std::string key;     // the count it is offered by
    std::string setter;  // "BoostersLVL.SetSpeed"
    bool onePlayerOnly = false;

    static void registerHandlers();
    void onCreated() override;
    void Use();  // "ExtraBooster.Use"
};

// Fills the win panel's earned stars one after another, each with a pop and a note a step
// higher than the last, and writes how many have filled into its line. The level controller
// shows the earned stars at once; they stay clear until their turn. Unscaled time: the result
// stops the game's clock.
class StarCount : public eng::Component {
  public:
    static constexpr float kFirstAfter = 0.3f;  // seconds from the panel showing to the first
    static constexpr float kGap = 0.4f;         // between two stars
    static constexpr float kPopSeconds = 0.25f;

    std::vector<eng::ObjectRef> stars;
    eng::Ref<eng::Text> line;
    std::array<eng::Ref<eng::AudioSource>, 3> notes;  // by the star's turn, lowest first

    void onFrame() override;
    void onDisabled() override { startedAt_ = -1; }
    int filled() const { return filled_; }

  private:
    void show(eng::GameObject& star, float since);

    double startedAt_ = -1;
    int filled_ = 0;
    int shown_ = -1;
};

}  // namespace content
