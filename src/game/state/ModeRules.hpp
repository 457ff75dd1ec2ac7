#pragma once
#include <array>
#include <string_view>

#include "game/state/MatchState.hpp"

namespace eng {
class World;
}

namespace hf {

// How many play a mode on this device. The duels take the campaign's "2PMode" as they always
// have: its switch still decides how a spike shares out its damage there.
enum class Players { One, Two, AsCampaign };

// What the computer enemies of a mode steer for: the player's fighter (either of the two, drawn
// per enemy, when two play) or the defended object.
enum class Chase { Fighters, DefendedObject };

// The mode screen whose routine closes the fight when the one player's fighter dies.
enum class FightEndMode { Campaign, Zombie, Defence };

// The rules a mode changes in the fight, one row per count-in. Combat, the arena and the pickups
// ask these rows instead of testing scene names or count-ins; a new mode is a new row and a
// screen.
struct ModeRules {
    CountdownKind kind;      // the mode's count-in
    const char* name;        // for log lines and test traces
    std::string_view scene;  // the scene it is played in; empty: a campaign level, or any scene
                             // no mode claims (the sandboxes)
    Players players = Players::One;
    // Computer enemies come at the fighters once the count-in is over, and what they chase.
    bool enemies = false;
    Chase chase = Chase::Fighters;
    // An enemy's blow also takes the touched fighter's own health (its PlayerHealth). The
    // campaign's second count-in leaves this to the first, which runs beside it in every level.
    bool fighterHealth = false;
    // The two fighters' limbs hurt each other, from the first contact.
    bool duel = false;
    // The other side is the computer's, the player's side is drawn, and the one joystick steers.
    bool computerSide = false;
    // The fighters' shield pictures stay hidden even while the campaign is played by two.
    bool shieldsHidden = false;
    FightEndMode fightEnd = FightEndMode::Campaign;
    // In its fight: moving platforms and swinging rings run, bouncers are held at full strength,
    // blocks break and the bumper pays.
    bool arenaMoves = false;
    bool fullBounce = false;
    bool goldField = false;
};

inline constexpr int kModeCount = kCountdownKinds;

// Every row, in the order of CountdownKind.
const std::array<ModeRules, kModeCount>& modeRules();
const ModeRules& rulesOf(CountdownKind kind);

// The row of `scene`: the mode that claims it, else the campaign's, for one or for two.
const ModeRules& rulesOfScene(std::string_view scene, bool campaignByTwo);

// The rules of the fight on screen: the active scene's mode, the campaign as "2PMode" says.
const ModeRules& activeRules(const eng::World& world);

// The fight on screen is fought by two players on one device. What the enemies chase, whose
// health their blows take and which shields the boosters show follow this.
bool twoPlayerFight(const eng::World& world);

// The count-in of the fight on screen is over. Before it nothing in the arena may hurt: the
// fighters lie where they were put, and a hazard that took health then would decide the fight
// before anyone could move.
bool fightOnScreen(const eng::World& world);

// The count-in of some mode with `property` is over: its fight is on.
bool fightOn(bool ModeRules::*property);

// Any count-in of a mode with computer enemies is over.
bool anyEnemyFight();

// The enemies of the fight on screen may move and strike: for two players once any enemy mode's
// count-in is over, for one once a one-player enemy mode's is.
bool enemiesFight(const eng::World& world);

}  // namespace hf
