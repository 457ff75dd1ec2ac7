#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class Text;
}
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

// Writes how many stars the win panel shows into its line, once they are all up.
class StarCount : public eng::Component {
  public:
    std::vector<eng::ObjectRef> stars;
    eng::Ref<eng::Text> line;

    void onFrame() override;

  private:
    int shown_ = -1;
};

}  // namespace content
