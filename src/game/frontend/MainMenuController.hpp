#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class PageStack;
class Text;
}  // namespace eng

namespace hf {

class OnlineSearch;
class SettingsPage;

// The hub, scene "Menu": its opening (the daily-bonus check, then the main page with, on a first
// run, the welcome and the language choice over it), the wallet, and the names its buttons and
// scripts call ("MainMenuController.OpenShop"). Those hand the pages to the page stack (the
// hub's ways between them are in HubPages.hpp) and a page's own work to its component.
class MainMenuController : public eng::Component {
  public:
    static constexpr int kMoreCoins = 1500;  // GetMoreCoins, paid at once
    static constexpr int kTestMoney = 999999999;

    eng::Ref<eng::PageStack> Pages;
    eng::Ref<SettingsPage> Settings;
    eng::Ref<OnlineSearch> Search;
    eng::ObjectRef PanelDailyBonus;      // not a page: it stays over what opens until taken
    eng::Ref<eng::Text> Money1, Money2;  // the wallet, twice
    eng::ObjectRef TestBTN;              // the wallet-filling button, shown only to developers
    std::string ContinueLevel;           // the level scene Continue opens; none: it does nothing

    static void registerHandlers();

    void onCreated() override;
    void onFrame() override;

    void GetMoreCoins();
    void TestBTNMoney();
    // Straight into the next level's briefing, through the fader.
    void Continue();

  private:
    void checkDailyBonus();
};

// What a second component of the hub is: nothing, kept because the scene names it.
class MainMenu : public eng::Component {};

}  // namespace hf
