#pragma once
#include <array>

#include "game/modes/MatchScreen.hpp"

namespace eng {
class Text;
class World;
}  // namespace eng

namespace hf {

// Runs the defence mode from its scene start until the player leaves: the start panel with the
// owned boosters and weapons on offer, the count-in, the survival clock in minutes and seconds,
// pause, the end of the game when the defended object or the player is beaten, the reward of
// 2 coins a second survived and the mode's record. Its start flag and chosen weapon live in the
// match state ("DeffenceModeUI.isStart", "DeffenceModeUI.SetWeapon").
class DeffenceModeUI : public MatchScreen {
  public:
    static constexpr int kBoosterSlots = 5;
    static constexpr int kWeaponSlots = 9;
    static constexpr int kCoinsPerMinute = 120;
    static constexpr int kCoinsPerSecond = 2;

    DeffenceModeUI()
        : MatchScreen(
              {.countIn = CountdownKind::Defence, .weaponChoice = &match().defence.SetWeapon}) {}

    // Scene objects.
    eng::ObjectRef PanelLose;
    std::array<eng::ObjectRef, kBoosterSlots> Boosters;  // shield, power, force, health, invuln.
    std::array<eng::ObjectRef, kWeaponSlots> Weapons;
    eng::Ref<eng::Text> TimeText1, TimeText2;  // the survival clock, twice
    eng::Ref<eng::Text> MoneyWinText;          // the reward, on the game-over panel
    // The survival clock.
    int m = 0;     // whole minutes
    int s = 0;     // seconds within the minute, 0..60 (60 for one frame before the roll-over)
    float ss = 0;  // time within the current minute
    bool setMoney = false;
    // The clock as the end of the game reads it, refreshed every frame.
    int minuts = 0, seconds = 0;
    bool stopGame = false;
    eng::ObjectRef player;  // the player's fighter, found by its tag

    // Registers the argument-less operations as "DeffenceModeUI.<name>" for the scene's buttons.
    static void registerHandlers();

    // The end of the game, reported every frame by the defended object while it has no health
    // left and every physics step by the player's fighter while it lies dead. Acts once.
    static void WinLose(eng::World& world);

    // The clock as the displays show it: "45s", "2m 15s".
    static std::string clockText(int minutes, int seconds);
    // The coins a survival time pays.
    static int reward(int minutes, int seconds);

  private:
    void prepareMatch() override;
    void openMatch() override;
    void matchFrame() override;
    eng::ObjectRef restartCloses() const override { return PanelLose; }
    void advanceClock();
    void endGame();
    bool playerAlive() const;
    void writeRecord();
    std::span<eng::ObjectRef> boosterControls() override { return Boosters; }
    std::span<eng::ObjectRef> weaponControls() override { return Weapons; }
};

}  // namespace hf
