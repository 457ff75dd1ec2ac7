#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "game/state/LaunchOptions.hpp"

namespace eng {
class AudioSource;
}
namespace plat::purchases {
class StoreController;
class ExtensionProvider;
class StoreListener;
}  // namespace plat::purchases

namespace hf {

class AdController;
namespace netplay {
class FriendMatch;
}

// The fight scene controllers that run a count-in, one member of the countdown family each.
enum class CountdownKind {
    Campaign,    // CountDown: one-player campaign levels
    Campaign2P,  // CounDown2PGame: campaign levels played by two
    Bonus,       // CountDounBonus: the gold-mining bonus game
    Defence,     // CountDownDeff
    Duel,        // CountDownInv: the two-player duel
    Zombie,      // CountDownInvMode: zombie survival
    Zombie2P,    // CountDownZombie2P
    Online,      // MPCountDown: the simulated online duel
    FriendDuel,  // CountDownFriend: the duel with a friend on another device, counted in steps
};
inline constexpr int kCountdownKinds = 9;

// The one-player modes whose controller closes a fight its player lost (FightEndMode).
inline constexpr int kFightEndModes = 3;

// What the scripts of a match tell each other: the mode controllers' start flags, the count-ins'
// fight flags, the boosters at work, the sides' health and the one-shot requests (play a sound,
// spawn an enemy, equip a weapon). It belongs to the process and survives scene loads, so a script
// reads it here instead of in another script's header.
//
// The flags carry no initial values on purpose: the flag table in SharedFlags.cpp gives each its
// value at process start, after a reset and, for the start and fight flags, at a match start. The
// comment on a flag is the "Owner.field" name by which automation scripts and tests reach it.
struct MatchState {
    // By CountdownKind: that count-in is over and its fight is on ("CountDown.Fight", ...).
    std::array<bool, kCountdownKinds> fight;
    bool& fightOf(CountdownKind kind) { return fight[size_t(kind)]; }
    bool fightOf(CountdownKind kind) const { return fight[size_t(kind)]; }

    struct Level {
        bool isStart;      // "UIPlayMode.isStart": the start panel was closed
        bool isWin;        // "UIPlayMode.isWin": every enemy of the level is dead
        int SetWeapon;     // "UIPlayMode.SetWeapon": weapon slot chosen, 1 to 9, 0 for none
        bool equipWeapon;  // "WeaponLVL.isActive": the first fighter to see it equips SetWeapon
        int aiCount;       // "WinLose.aiCount": enemies of the level killed so far
        bool spawnEnemy;   // "SpawnAI.isSpawn": the enemy spawner is to bring the next enemy
    } level;

    struct Boosters {
        bool shieldActive;           // "BoostersLVL.shieldActive": the shield is running
        bool InvulnerabilityActive;  // "BoostersLVL.InvulnerabilityActive"
        bool forceActive;            // "BoostersLVL.forceActive": for the rest of the fight
        bool speedActive;            // "BoostersLVL.speedActive": for the rest of the fight
    } boosters;

    struct Duel {
        bool isStart;  // "InvUIMenu.isStart": the start panel was closed
        bool isTime;   // "InvUIMenu.isTime": the match clock runs
    } duel;

    struct Zombie {
        bool isStart;    // "InvModeUIMenu.isStart"
        int SetWeapon;   // "InvModeUIMenu.SetWeapon": 1 to 9, 0 for none
        int CountAIDes;  // "InvModeUIMenu.CountAIDes": zombies killed in this game
    } zombie;

    struct Zombie2P {
        bool isStart;    // "Zom2PModeUI.isStart"
        bool isTime;     // "Zom2PModeUI.isTime": the match clock runs
        int CountAIDes;  // "Zom2PModeUI.CountAIDes"
    } zombie2P;

    struct Defence {
        bool isStart;   // "DeffenceModeUI.isStart"
        int SetWeapon;  // "DeffenceModeUI.SetWeapon": 1 to 9, 0 for none
        int HealthS;    // "DeffObj.HealthS": health of the defended object
    } defence;

    struct Bonus {
        static constexpr int kPickaxe = 3;  // the gold mode always digs with weapon 3

        bool isStart;    // "BonusMenu.isStart"
        bool isTime;     // "BonusMenu.isTime": the bonus timer runs
        bool isTimeEnd;  // "BonusMenu.isTimeEnd": the bonus time ran out
        int SetWeapon;   // "BonusMenu.SetWeapon": always kPickaxe in the bonus game
        int CoinWin;     // "BonusMenu.CoinWin": coins collected in this bonus game
    } bonus;

    struct FriendDuel {
        bool isStart;  // "FriendDuelScreen.isStart": the count-in was started
        bool isTime;   // "FriendDuelScreen.isTime": the match clock runs
        bool isEnd;    // "FriendDuelScreen.isEnd": the match has ended, however it did
    } friendDuel;

    struct Online {
        bool isStart;     // "MPModeUI.isStart": the simulated opponent is ready
        bool Win;         // "MPModeUI.Win": a fighter of the online duel has just died
        bool nameB;       // "MPModeUI.nameB": the two player names are to be written
        int PlayerCount;  // "Spawner.PlayerCount": the human's side, 0 fighter one, 1 fighter two
    } online;

    // Health of the two sides wherever two fighters share the screen.
    int p1Health;  // "P1.Health"
    int p2Health;  // "P2.Health"

    // Requests to play one sound; any number of writers in a frame give one sound.
    struct Sounds {
        bool kick;      // "kick.isKick": a hit
        int kickSpeed;  // "kick.speed": the fastest blow waiting for that sound, in cm/s
        bool shot;      // "GunSound.isShoot"
        bool noMoney;   // "NoMoney.isNoMoney": the no-money warning
        // A blow at `speed` m/s (the two sides' speed against each other where they touch): the
        // hit sound is asked for, to sound as hard as the fastest blow since it last played.
        void requestKick(float speed) {
            kick = true;
            if (speed * 100 > float(kickSpeed)) kickSpeed = int(std::min(speed * 100, 1e6f));
        }
    } sounds;

    struct Menus {
        bool skinShopReset;  // "BTNSkinRESET.IsReset": the skin shop buttons are to be refreshed
        eng::Color rainbow;  // "RGBGradient.c": the current colour of the rainbow text
    } menus;

    struct Transition {
        std::string loadScene;  // "SplashStartSceneScreen.loadScene": scene after the screen
        bool startTimer;        // "SplashStartSceneScreen.startTimer": start the transition
        bool startTimer2;       // "SplashStartSceneScreen.startTimer2": covered; hold, then load

        // A scene change through the fader: names the scene and starts the sequence. A later
        // request made before the fade begins replaces the name.
        void request(std::string scene) {
            loadScene = std::move(scene);
            startTimer = true;
        }
    } transition;

    // The process's own state beside the flags: the live objects and services that scripts reach
    // without a scene search, how the program was started, and what a log line has said already.
    // None of it is a value an automation script could read or write, so it has no rows in the
    // flag table; a reset puts the whole section back to these initialisers at once.
    struct Process {
        AdController* adFront = nullptr;   // AdController::Instance(): the front in charge
        eng::Ref<eng::AudioSource> music;  // the live music player's source (BGM)
        // The purchase service's answers once it has initialised (BuyScript), and the listener
        // it answers, one for the process so that a purchase reaches the wallet in any scene.
        std::shared_ptr<plat::purchases::StoreController> storeController;
        std::shared_ptr<plat::purchases::ExtensionProvider> storeExtensions;
        std::shared_ptr<plat::purchases::StoreListener> storeListener;
        // The mode controllers' end-of-fight routines, by FightEndMode.
        std::array<std::function<void(eng::World&)>, kFightEndModes> fightEnd;
        LaunchOptions launch;
        // The hub page the next hub start opens on instead of the main page, for a detour
        // through other scenes that began on that page (the privacy screens from the settings);
        // the hub clears it.
        std::string hubOpensOn;
        // The duel with a friend on another device, from the hub's host or join page to the end
        // of its fight: the link to the relay and the lockstep session over it.
        std::shared_ptr<netplay::FriendMatch> friendMatch;
        // Inside a step that the lockstep session released, both sides' steering for it, by
        // side (0 fighter one): each fighter pushes with its side's, local or remote alike.
        struct Lockstep {
            int localSide = -1;  // the side this device plays in the duel with a friend, else -1
            bool stepping = false;
            std::array<eng::Vec2, 2> axes{};
        } lockstep;
        // The next mode screen opens on its info panel whatever "DShow" says: the hub's
        // Continue promised the player the level's briefing. The screen clears it.
        bool opensOnInfo = false;
        // Values read every frame are reported once while they stay wrong.
        std::optional<int> reportedTwoPlayerMode;    // a stored "2PMode" neither 0 nor 1
        std::optional<int> reportedCountInLanguage;  // a language index the count-in lacks
    } process;
};

// The one match state of the process.
MatchState& match();

// What one count-in reads and writes: its mode screen's start flag, its own Fight flag and, for
// the three modes with an on-screen clock, the screen's clock flag. All three point into the match
// state.
struct CountDownWiring {
    const char* member;  // class name, for log lines
    bool* start;
    bool* fight;
    bool* clock;  // null when the mode has no clock
};

CountDownWiring countDownWiring(CountdownKind kind);

}  // namespace hf
