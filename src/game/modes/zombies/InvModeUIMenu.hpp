#pragma once
#include <array>

#include "game/modes/MatchScreen.hpp"

namespace eng {
class Text;
class World;
}  // namespace eng

namespace hf {

// Runs the one-player zombie game ("ZombieMode") from its scene start until the player leaves: the
// start panel with the owned weapons, the booster controls, the count-in, the kill counter and the
// reward on screen, pause, the game-over panel with the score, the coins and the record, restart
// and the way back to the hub. Each kill (counted by AIDes in "InvModeUIMenu.CountAIDes") is worth
// 100 coins, paid at the end. Its shared flags ("InvModeUIMenu.isStart", ".SetWeapon",
// ".CountAIDes") live in the match state.
class InvModeUIMenu : public MatchScreen {
  public:
    static constexpr int kBoosterSlots = 6;  // the sixth is never offered at the scene start
    static constexpr int kOfferedBoosters = 5;
    static constexpr int kWeaponSlots = 9;
    static constexpr int kCoinsPerKill = 100;

    InvModeUIMenu()
        : MatchScreen({.countIn = CountdownKind::Zombie,
                       .menuThroughFader = true,
                       .weaponChoice = &match().zombie.SetWeapon}) {}

    // Scene objects.
    eng::ObjectRef PanelLose;
    // 0 shield, 1 power, 2 force, 3 health, 4 invulnerability, 5 never shown at the start.
    std::array<eng::ObjectRef, kBoosterSlots> Boosters;
    std::array<eng::ObjectRef, kWeaponSlots> Weapons;  // in the order of the weapon keys
    eng::Ref<eng::Text> CountAIText;                   // live kill counter
    eng::Ref<eng::Text> CountAIText22;                 // kill count on the game-over panel
    eng::Ref<eng::Text> MoneyWinText;                  // live reward (kills x 100)
    // The game.
    eng::ObjectRef player;    // the player's fighter, by its tag "Player"
    bool isMoneySet = false;  // the reward of this game has been paid

    // Registers the argument-less operations as "InvModeUIMenu.<name>" for the scene's buttons.
    static void registerHandlers();

    void onDestroyed() override;

    // The end-of-game check of the scene's controller, called by the player's health on every
    // physics step while the fighter lies dead: stops time, shows the game-over panel, keeps the
    // record and pays the kills once.
    static void WinLose(eng::World& world);
    void endOfGame();

  private:
    void prepareMatch() override;
    void openMatch() override;
    void matchFrame() override;
    // Not over the game-over panel: continuing from there would set time running behind it, and
    // the dead fighter's next physics step would end the game a second time.
    bool mayPause() const override { return fightOn() && !isShown(PanelLose); }
    eng::ObjectRef restartCloses() const override { return PanelLose; }
    std::span<eng::ObjectRef> boosterControls() override { return Boosters; }
    std::span<eng::ObjectRef> weaponControls() override { return Weapons; }
};

}  // namespace hf
