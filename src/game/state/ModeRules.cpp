#include "game/state/ModeRules.hpp"

#include "engine/World.hpp"
#include "game/state/Names.hpp"
#include "game/state/Settings.hpp"

namespace hf {
namespace {

using K = CountdownKind;

// The modes as the fights know them; what a row leaves out is the default of ModeRules. The
// campaign's two rows share the levels: the scene has both count-ins and "2PMode" picks the row.
constexpr std::array<ModeRules, kModeCount> kRules = {{
    {.kind = K::Campaign,
     .name = "campaign",
     .enemies = true,
     .fighterHealth = true,
     .arenaMoves = true,
     .fullBounce = true},
    {.kind = K::Campaign2P, .name = "campaign for two", .players = Players::Two, .enemies = true},
    {.kind = K::Bonus, .name = "gold mine", .scene = scenes::kGoldMine, .goldField = true},
    {.kind = K::Defence,
     .name = "defence",
     .scene = scenes::kDefence,
     .enemies = true,
     .chase = Chase::DefendedObject,
     .fighterHealth = true,
     .fightEnd = FightEndMode::Defence},
    {.kind = K::Duel,
     .name = "duel",
     .scene = scenes::kTwoPlayerDuel,
     .players = Players::AsCampaign,
     .duel = true,
     .shieldsHidden = true},
    {.kind = K::Zombie,
     .name = "zombies",
     .scene = scenes::kZombie,
     .enemies = true,
     .fighterHealth = true,
     .fightEnd = FightEndMode::Zombie},
    {.kind = K::Zombie2P,
     .name = "zombies for two",
     .scene = scenes::kTwoPlayerZombie,
     .players = Players::Two,
     .enemies = true,
     .fighterHealth = true,
     .shieldsHidden = true},
    {.kind = K::Online,
     .name = "online duel",
     .scene = scenes::kMultiplayer,
     .players = Players::AsCampaign,
     .duel = true,
     .computerSide = true,
     .shieldsHidden = true,
     .fullBounce = true},
    // The two-player duel over the network. Always two: read from "2PMode", a setting of
    // each device, the rules could differ between the two machines playing the one fight.
    {.kind = K::FriendDuel,
     .name = "duel with a friend",
     .scene = scenes::kFriendDuel,
     .players = Players::Two,
     .duel = true,
     .shieldsHidden = true},
}};

constexpr bool inKindOrder() {
    for (size_t k = 0; k < kRules.size(); ++k)
        if (size_t(kRules[k].kind) != k) return false;
    return true;
}
static_assert(inKindOrder(), "rulesOf indexes the table by CountdownKind");

bool twoPlayers(const ModeRules& rules, const eng::World& world) {
    if (rules.players == Players::AsCampaign) return twoPlayerMode(world);
    return rules.players == Players::Two;
}

const ModeRules* claimedBy(std::string_view scene) {
    for (const ModeRules& rules : kRules)
        if (!rules.scene.empty() && rules.scene == scene) return &rules;
    return nullptr;
}

}  // namespace

const std::array<ModeRules, kModeCount>& modeRules() {
    return kRules;
}

const ModeRules& rulesOf(CountdownKind kind) {
    return kRules[size_t(kind)];
}

const ModeRules& rulesOfScene(std::string_view scene, bool campaignByTwo) {
    if (const ModeRules* rules = claimedBy(scene)) return *rules;
    return rulesOf(campaignByTwo ? K::Campaign2P : K::Campaign);
}

// "2PMode" is read only where no mode claims the scene: a campaign last played by two must not
// turn the one-player zombies on a pair of fighters that does not exist.
const ModeRules& activeRules(const eng::World& world) {
    if (const ModeRules* rules = claimedBy(world.activeScene())) return *rules;
    return rulesOf(twoPlayerMode(world) ? K::Campaign2P : K::Campaign);
}

bool twoPlayerFight(const eng::World& world) {
    return twoPlayers(activeRules(world), world);
}

bool fightOnScreen(const eng::World& world) {
    return match().fightOf(activeRules(world).kind);
}

bool fightOn(bool ModeRules::*property) {
    for (const ModeRules& rules : kRules)
        if (rules.*property && match().fightOf(rules.kind)) return true;
    return false;
}

bool anyEnemyFight() {
    return fightOn(&ModeRules::enemies);
}

bool enemiesFight(const eng::World& world) {
    if (twoPlayerFight(world)) return anyEnemyFight();
    for (const ModeRules& rules : kRules)
        if (rules.enemies && rules.players == Players::One && match().fightOf(rules.kind))
            return true;
    return false;
}

}  // namespace hf
