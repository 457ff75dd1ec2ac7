#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "content/enemies/EnemyLooks.hpp"
#include "content/fighters/Fighters.hpp"

namespace eng {
class World;
}

namespace content {

// Template names: the campaign opponents wear the sixteen skins, "Enemy0" ... "Enemy15"; the zombie
// waves and the defence mode's attackers have looks of their own.
std::string enemyTemplateName(int skin);
inline constexpr std::string_view kZombieTemplate = "Zombie";
inline constexpr std::string_view kRaiderTemplate = "Raider";

// Pushes on the head, N, once a frame. At 60 frames a second a push of F averages 1.2 F over a
// physics step, against a weight of about 20 N: campaign opponents (near the player's 32) leap
// at the player, zombies only just lift themselves, raiders rush.
inline constexpr float kOpponentSpeed = 28;
inline constexpr float kZombieSpeed = 22;
inline constexpr float kRaiderSpeed = 32;

// The ranks of campaign opponents, one template per skin each: "Enemy7" is a rookie in skin 7,
// "Elite7" the same look pushing harder. The sets of the campaign climb the ranks; the big ones
// are the bosses of the tenth levels. Health stays 100 at every rank.
struct EnemyRank {
    std::string_view prefix;
    float speed;     // push on the head, N a frame
    float size = 1;  // the whole rig scaled, soles still 1 unit below where it is placed
};
inline constexpr std::array<EnemyRank, 7> kEnemyRanks = {{
    {"Enemy", kOpponentSpeed},
    {"Brawler", 30},
    {"Veteran", 32},
    {"Elite", 34},
    {"Champion", 36},
    {"Giant", 31, 1.3f},
    {"Titan", 36, 1.45f},
}};

// "<rank prefix><skin>".
std::string enemyTemplateName(std::string_view rank, int skin);

struct EnemyDef {
    int skin = 0;                   // 0..15, unless `look` is set
    std::optional<EnemyLook> look;  // paints the limbs instead of the skin
    std::string name = "Enemy";
    eng::Vec2 position;    // the waist
    bool faceLeft = true;  // they come at the player from the right
    float speed = kOpponentSpeed;
    float size = 1;         // see EnemyRank
    bool healthBar = true;  // the small bar that floats above the head
    int sortingOrder = 14;  // above a player fighter's 0..11
    bool groans = false;    // the zombie's voice (an audio source and ZombieGroan on the root)
};

// A computer enemy: the fighter rig with every limb tagged "AIBody" and armed (bruised pictures
// on hits), the head named "Head", the root tagged "Enemy" carrying AI (pushing the head with
// `speed`) and EnemyHealth, and optionally the health bar over the head. The created hooks run
// once it is complete.
FighterRig buildEnemy(eng::World& world, const EnemyDef& def);

// Registers every rank's sixteen skins ("Enemy0".."Enemy15", "Brawler0", ...), "Zombie" (which
// groans) and "Raider", each facing left with its health bar.
void registerEnemyTemplates(eng::World& world);

}  // namespace content
