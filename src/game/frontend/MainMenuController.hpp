#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class Text;
}

namespace hf {

// The hub, scene "Menu": every page and overlay of it, the wallet, the daily-bonus check, the
// four settings toggles, the language choice, the mode entries and the simulated connection of
// the online duel. A page opens by hiding every panel (ResetAllPanels) and showing its own; the
// overlays show on top without a reset.
class MainMenuController : public eng::Component {
  public:
    static constexpr int kMoreCoins = 1500;   // GetMoreCoins, paid at once
    static constexpr int kVideoReward = 500;  // onRewardedVideoFinished
    static constexpr int kTestMoney = 999999999;

    // Pages and overlays.
    eng::ObjectRef PanelMain, PanelFirstCoins, PanelShop, PanelSkin, PanelWeapon, PanelBusters,
        PanelSettings, PanelNoEnternet, PanelConnecting, PanelExit, PlayMenu, PanelMenu1P,
        PanelMenu2P, Panel2Player, PanelLVL, PanelShowAds, PanelDailyBonus, PanelLanguage,
        PanelDonate;
    // The two labels of each setting.
    eng::ObjectRef JoyLTxt, JoyRTxt, BloodOnTxt, BloodOffTxt, SFXOnTxt, SFXOffTxt, MUSOnTxt,
        MUSOffTxt;
    eng::Ref<eng::Text> Money1, Money2;  // the wallet, twice
    eng::Ref<eng::Text> ConnectionTxt;   // the dots of the connecting overlay
    eng::ObjectRef TestBTN;              // the wallet-filling button, shown only to developers
    float timerConnect = 0;
    float timerTxtCon = 0;
    bool isConnectedon = false;
    int maxConnectedTime = 0;

    static void registerHandlers();

    void onCreated() override;
    void onFrame() override;

    void ResetAllPanels();
    void ResetPlayerPrafs();

    // Pages.
    void OpenPlayMenu();
    void ClosePlayMenu();
    void OpenMenu1P();
    void OpenMenu2P();
    void Open2Player();
    void Close2Player();
    void OpenPaneLVL();
    void ClosePaneLVL();
    void OpenSettings();
    void CloseSettings();
    void OpenShop();
    void OpenSkin();
    void OpenWeapon();
    void OpenBustrs();
    void CloseShop();
    void CloseFirstCoins();
    void OpenDonate();
    void OnShowAds();
    void NoShowAds();
    void OpenPanelNoEnternet();
    void OpenCloseGameMenu();
    void ExitGame();
    // Modes.
    void SetMode1P();
    void SetMode2P();
    void Open2PMode();
    void Open2PModeZombie();
    void OnConnected();
    void Disconnect();
    // Coins.
    void GetMoreCoins();
    void TestBTNMoney();
    void OpenSplashScreen();
    // Settings.
    void SetJoystick();
    void SetBlood();
    void SetSoundFX();
    void SetMusic();
    void SetLanguageRus() { chooseLanguage(0); }
    void SetLanguageEng() { chooseLanguage(1); }
    void SetLanguageGer() { chooseLanguage(2); }
    void SetLanguageFR() { chooseLanguage(3); }
    void SetLanguageIsp() { chooseLanguage(4); }
    void SetLanguagePlus();
    void SetLanguageMinus();
    // Beyond the toggles: the campaign's level select, and the panel closers of the overlays.
    void OpenLevelSelect();
    void CloseDonate();
    void CloseLanguage();
    void OpenLanguage();

    // Rewarded-video listener handlers; nothing registers them with a service.
    void onRewardedVideoLoaded(bool isPrecache);
    void onRewardedVideoFailedToLoad();
    void onRewardedVideoShown();
    void onRewardedVideoClosed(bool finished);
    void onRewardedVideoFinished(double amount, const std::string& name);
    void onRewardedVideoExpired();

  private:
    void checkDailyBonus();
    void showPage(const eng::ObjectRef& page);
    void showOnly(const eng::ObjectRef& page, const eng::ObjectRef& second = {});
    void chooseLanguage(int language);
    void stepLanguage(int delta);
    void animateConnection();
    int toggle(std::string_view key, const eng::ObjectRef& onLabel, const eng::ObjectRef& offLabel);
};

// What a second component of the hub is: nothing, kept because the scene names it.
class MainMenu : public eng::Component {};

}  // namespace hf
