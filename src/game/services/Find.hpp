#pragma once
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// The promoted app's reward: 10000 coins, once per promoted app, when it is found installed;
// until then an invitation panel to install it.
class Find : public eng::Component {
  public:
    static constexpr int kReward = 10000;

    std::string bundleIds;  // the promoted app's identifier
    bool isinst = false;
    eng::ObjectRef PanelCoins;

    static void registerHandlers();
    static bool IsAppInstalled(std::string_view bundleID);

    void onStarted() override;
    void ClotePanel();
};

}  // namespace hf
