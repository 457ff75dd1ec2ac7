#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// A weapon of the shop, bought once: its buy control shows until then, its owned mark after.
// Short of coins it raises the no-money signal.
class WeaponBTN : public eng::Component {
  public:
    int myCost = 0;
    std::string myName;  // the weapon's ownership key
    eng::ObjectRef byIt;
    eng::ObjectRef Ok;

    static void registerHandlers();

    void onStarted() override;
    void BuyWeapon();

  private:
    void showOwned(bool owned);
};

}  // namespace hf
