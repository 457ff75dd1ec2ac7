#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class Text;
}

namespace hf {

// A skin of the shop with separate buy and wear controls. Buying wears the skin too; wearing an
// owned skin costs nothing. Short of coins it raises the no-money signal.
class BTNSKIN : public eng::Component {
  public:
    int mySkinNumber = 0;
    int myCost = 0;
    eng::ObjectRef LuckSkin;  // lock over the preview while the skin is not owned
    eng::ObjectRef BTNBUY;
    eng::ObjectRef UsedTxt;  // the in-use caption behind the wear control
    eng::ObjectRef BTNSET;
    eng::Ref<eng::Text> CostTXT;

    static void registerHandlers();

    void onStarted() override { Startt(); }
    void Startt();
    void BuySkin();

  private:
    bool owned() const;
    void wear();
};

}  // namespace hf
