#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class Text;
}

namespace hf {

// A booster of the shop: one more of its kind for its price, the count shown beside it. Short of
// coins it raises the no-money signal.
class BTNBOOST : public eng::Component {
  public:
    int MyCost = 0;
    std::string MyName;  // the booster count's key
    eng::Ref<eng::Text> Counter;

    static void registerHandlers();

    void onStarted() override { show(); }
    void BuyBooster();

  private:
    void show();
};

// The same booster sold beside the play menu, silent when short of coins; its count follows the
// store every frame, so it is right after a fight or a purchase elsewhere.
class MainMenuBoosterBTN : public eng::Component {
  public:
    int myCost = 0;
    std::string myName;
    eng::Ref<eng::Text> count;

    static void registerHandlers();

    void onFrame() override;
    void BuyBooster();
};

}  // namespace hf
