#pragma once
#include <string_view>

// The vocabularies by which the game's scripts find each other: tags, object names, scene names and
// physics layers. Compared as exact, case-sensitive texts.
namespace hf {

namespace tags {
inline constexpr std::string_view kPlayer = "Player";  // the one-player fighter's head
inline constexpr std::string_view kPlayerBody =
    "PlayerBody";                                          // every other limb of a player fighter
inline constexpr std::string_view kAIBody = "AIBody";      // every limb of a computer enemy
inline constexpr std::string_view kEnemy = "Enemy";        // the root of a computer enemy
inline constexpr std::string_view kUntagged = "Untagged";  // a dead enemy's root
inline constexpr std::string_view kDefObj = "DefObj";      // the defended object
inline constexpr std::string_view kShield = "Shield";      // a player fighter's shield picture
inline constexpr std::string_view kBullet = "Bullet";      // projectiles
}  // namespace tags

namespace names {
inline constexpr std::string_view kP1 = "P1";
inline constexpr std::string_view kP2 = "P2";
inline constexpr std::string_view kP1Head = "P1Head";
inline constexpr std::string_view kP2Head = "P2Head";
inline constexpr std::string_view kHead = "Head";
inline constexpr std::string_view kHandDownLeft = "Hend_d_l";
inline constexpr std::string_view kHandUpLeft = "Hend_u_l";
inline constexpr std::string_view kHandDownRight = "Hend_d_r";
inline constexpr std::string_view kHandUpRight = "Hend_u_r";
inline constexpr std::string_view kLegDownLeft = "Leg_d_l";
inline constexpr std::string_view kLegUpLeft = "Leg_u_l";
inline constexpr std::string_view kLegDownRight = "Leg_d_r";
inline constexpr std::string_view kLegUpRight = "Leg_u_r";
inline constexpr std::string_view kBodyDown = "body_down";
inline constexpr std::string_view kBodyUp = "body_up";
inline constexpr std::string_view kShield = "Shield";
inline constexpr std::string_view kShips = "Ships";
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kBgmClone = "BGM(Clone)";
// The analytics tracker's object, made by the start-up scene; the hub's privacy button removes
// it so that the start-up scene can make it afresh.
inline constexpr std::string_view kAnalyticsTracker = "AnalyticsTracker";
}  // namespace names

namespace scenes {
inline constexpr std::string_view kMenu = "Menu";
inline constexpr std::string_view kSplash = "Splash";
inline constexpr std::string_view kGdpr = "GDPR";
inline constexpr std::string_view kTaveloDemo = "TaveloDemo";
inline constexpr std::string_view kLevelPrefix = "LVL_";
inline constexpr std::string_view kTwoPlayerDuel = "2PMode";
inline constexpr std::string_view kTwoPlayerZombie = "2PModeZombie";
inline constexpr std::string_view kZombie = "ZombieMode";
inline constexpr std::string_view kDefence = "DeffenceMode";
inline constexpr std::string_view kGoldMine = "GMMode";
inline constexpr std::string_view kMultiplayer = "Multiplayer";
inline constexpr std::string_view kFriendDuel = "FriendDuel";  // the duel with a friend online
inline constexpr std::string_view kLevelSelect =
    "LevelSelect";  // the campaign's set and level choice
}  // namespace scenes

namespace layers {
inline constexpr int kDefault = 0;
// Layer 8 does not collide with itself where weapons, zombies or the defence mode run; layer 9 does
// not collide with layer 10 where weapons run. Which objects sit on them is scene data.
inline constexpr int kLayer8 = 8;
inline constexpr int kLayer9 = 9;
inline constexpr int kLayer10 = 10;
}  // namespace layers

}  // namespace hf
