#pragma once
#include <array>
#include <string>

#include "game/campaign/LevelPrize.hpp"
#include "game/campaign/LevelResult.hpp"
#include "game/modes/MatchScreen.hpp"

namespace eng {
class Text;
class World;
}  // namespace eng

namespace hf {

// Runs one campaign level from its scene start until the player leaves: the start, info, pause,
// money, win and lose panels, the owned boosters and weapons on offer, the fight start, the end of
// the fight with its stars and result keys, the prize and the way on. The same scene serves one
// player or two on one device, as "2PMode" says.
//
// This file pair is the panel flow; the end of the fight is LevelResult's, the prize and the
// rewarded video LevelPrize's. The handlers of those two parts stay here by name, since the
// scenes' buttons and the automation scripts know them as "UIPlayMode.<name>".
class UIPlayMode : public MatchScreen {
  public:
    static constexpr int kBoosterSlots = 5;
    static constexpr int kWeaponSlots = 9;
    static constexpr int kTwoPlayerBoosterSlots = 3;  // health and invulnerability are one-player
    static constexpr int kHealthyAtLeast = 26;        // the third star

    UIPlayMode()
        : MatchScreen({.countIn = CountdownKind::Campaign,
                       .rulesPanel = true,
                       .weaponChoice = &match().level.SetWeapon}) {}

    // Scene objects.
    eng::ObjectRef PanelMoney, X2BTN, PanelWin, PanelLose;
    eng::ObjectRef ok1, ok2, ok3;  // the three star pictures of the win panel
    std::array<eng::ObjectRef, kBoosterSlots> Boosters;
    std::array<eng::ObjectRef, kWeaponSlots> Weapons;
    // The level.
    int myLvl = 0;                      // scene number: restarting loads "LVL_" + myLvl
    int mySet = 0;                      // set 1 to 5
    int myLevel = 0;                    // level number of the result keys
    std::string nextLVL;                // scene of the way on
    eng::Ref<eng::Text> TextMoneyWin;   // the prize on the money panel
    eng::Ref<eng::Text> TextMoneyWin2;  // ... and on the win panel
    int SetMoneyWin = 0;                // the prize
    // The fight.
    eng::ObjectRef Player1, Player2;  // the fighters' heads (one player: the one tagged "Player")
    // A booster or weapon was used: no second star. Booster controls beyond the five slots set it
    // as well.
    bool isBooster = false;
    bool isAdShown = false;  // the end-of-fight interstitial was asked for

    // Registers the argument-less operations as "UIPlayMode.<name>" for the scene's buttons.
    static void registerHandlers();

    void onDestroyed() override;

    // Start and info panels: the count-in starts with the level's enemies in place.
    void CloseToStart2();
    void CloseToLVL();
    // Result panels.
    void OpenMoneyWin() { prize_.OpenMoneyWin(); }
    void CloseMoney() { prize_.CloseMoney(); }
    void X2MoneyWin() { prize_.X2MoneyWin(); }
    void NextWin() { prize_.NextWin(); }
    void BackToMenuWin() { prize_.BackToMenuWin(); }
    void Next();
    void RestartLose();
    void BackToMenuLose();

    // The end of the fight, reported by the player's death, by the outcome watchers and, with two
    // players, by this controller: the level controller of `world` stops time, shows the result
    // and writes the result keys. Nothing happens in a world without one.
    static void WinLose(eng::World& world);

    // Rewarded-video reports.
    void onRewardedVideoLoaded(bool isPrecache) { prize_.onRewardedVideoLoaded(isPrecache); }
    void onRewardedVideoFailedToLoad() { prize_.onRewardedVideoFailedToLoad(); }
    void onRewardedVideoShown() { prize_.onRewardedVideoShown(); }
    void onRewardedVideoClosed(bool finished) { prize_.onRewardedVideoClosed(finished); }
    void onRewardedVideoFinished(double amount, const std::string& name) {
        prize_.onRewardedVideoFinished(amount, name);
    }
    void onRewardedVideoExpired() { prize_.onRewardedVideoExpired(); }

    // The double reward has been paid in this level (a completed video pays the prize once more).
    bool doubleRewardPaid() const { return prize_.doubleRewardPaid(); }
    // A rewarded video is ready for the double reward, which has not been paid yet.
    bool doubleRewardOffered() const { return prize_.doubleRewardOffered(); }

    // For the two parts.
    bool twoPlayer() const;
    LevelPrize& prize() { return prize_; }
    // Loads `scene` as every way out of the level does: time back to 1, the ad counter on.
    void leaveTo(const std::string& scene);
    std::string levelScene() const;

  private:
    void prepareMatch() override;
    void openMatch() override;
    void matchFrame() override;
    // Its fight is the one of the count-in for as many players as play the level.
    bool fightOn() const override;
    std::string restartScene() const override { return levelScene(); }
    void findFighters();
    std::span<eng::ObjectRef> boosterControls() override { return Boosters; }
    std::span<eng::ObjectRef> weaponControls() override { return Weapons; }
    void useBooster(int slot) override;
    void chooseWeapon(int slot) override;

    LevelResult result_{*this};
    LevelPrize prize_{*this};
};

}  // namespace hf
