#pragma once
#include <array>
#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class Text;
class World;
}  // namespace eng

namespace hf {

// Runs one campaign level from its scene start until the player leaves: the start, info, pause,
// money, win and lose panels, the owned boosters and weapons on offer, the fight start, the end of
// the fight with its stars and result keys, the prize and the way on. The same scene serves one
// player or two on one device, as "2PMode" says.
class UIPlayMode : public eng::Component {
  public:
    static constexpr int kBoosterSlots = 5;
    static constexpr int kWeaponSlots = 9;
    static constexpr int kTwoPlayerBoosterSlots = 3;  // health and invulnerability are one-player
    static constexpr int kHealthyAtLeast = 26;        // the third star

    // Scene objects.
    eng::ObjectRef StartPanel, PanelInfo, PausePanel, PanelMoney, X2BTN, PanelWin, PanelLose;
    eng::ObjectRef ImgTimer;       // the count-in picture
    eng::ObjectRef ok1, ok2, ok3;  // the three star pictures of the win panel
    std::array<eng::ObjectRef, kBoosterSlots> Boosters;
    std::array<eng::ObjectRef, kWeaponSlots> Weapons;
    // The level.
    int myLvl = 0;        // scene number: restarting loads "LVL_" + myLvl
    int mySet = 0;        // set 1 to 5
    int myLevel = 0;      // level number of the result keys
    std::string nextLVL;  // scene of the way on
    eng::Ref<eng::Text> TextMoneyWin;
    int SetMoneyWin = 0;  // the prize

    // This controller's own statics, reached by the static WinLose. isBooster is public as well so
    // that booster controls beyond the five slots can cost the second star too.
    static inline eng::ObjectRef PanelWinS, PanelLoseS, PanelMoneyS;
    static inline int mySetS = 0, myLevelS = 0, SetMoneyWinS = 0;
    static inline bool isBooster = false;  // a booster or weapon was used: no second star
    static inline bool isAdShown = false;  // the end-of-fight interstitial was asked for
    static inline eng::ObjectRef Player1, Player2;

    // Registers the argument-less operations as "UIPlayMode.<name>" for the scene's buttons.
    static void registerHandlers();

    void onCreated() override;
    void onFrame() override;
    void onDestroyed() override;

    // Start and info panels.
    void CloseToStart1();
    void DontShow();
    void CloseToStart2();
    void CloseToLVL();
    // Pause panel.
    void Pause();
    void Continue();
    void Restart();
    void BackToMenu();
    // Result panels.
    void OpenMoneyWin();
    void CloseMoney();
    void X2MoneyWin();
    void NextWin();
    void BackToMenuWin();
    void Next();
    void RestartLose();
    void BackToMenuLose();
    // Booster and weapon controls.
    void Booster1() { useBooster(1); }
    void Booster2() { useBooster(2); }
    void Booster3() { useBooster(3); }
    void Booster4() { useBooster(4); }
    void Booster5() { useBooster(5); }
    void Weapon1() { chooseWeapon(1); }
    void Weapon2() { chooseWeapon(2); }
    void Weapon3() { chooseWeapon(3); }
    void Weapon4() { chooseWeapon(4); }
    void Weapon5() { chooseWeapon(5); }
    void Weapon6() { chooseWeapon(6); }
    void Weapon7() { chooseWeapon(7); }
    void Weapon8() { chooseWeapon(8); }
    void Weapon9() { chooseWeapon(9); }

    // The end of the fight, reported by the player's death, by the outcome watchers and, with two
    // players, by this controller: stops time, shows the result and writes the result keys.
    static void WinLose(eng::World& world);

    // Rewarded-video reports.
    void onRewardedVideoLoaded(bool isPrecache);
    void onRewardedVideoFailedToLoad();
    void onRewardedVideoShown();
    void onRewardedVideoClosed(bool finished);
    void onRewardedVideoFinished(double amount, const std::string& name);
    void onRewardedVideoExpired();

    // The double reward has been paid in this level (a completed video pays the prize once more).
    bool doubleRewardPaid() const { return doublePaid_; }
    // A rewarded video is ready for the double reward, which has not been paid yet.
    bool doubleRewardOffered() const;

  private:
    bool twoPlayer() const;
    void offerOwned();
    void findFighters();
    void showStars();
    void useBooster(int slot);
    void chooseWeapon(int slot);
    void leaveTo(const std::string& scene);
    void collectPrize();
    std::string levelScene() const;
    void watchDoubleRewardVideo();

    bool prizePaid_ = false;
    bool doublePaid_ = false;
};

}  // namespace hf
