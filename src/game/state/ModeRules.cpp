#include "game/state/ModeRules.hpp"

#include "engine/World.hpp"
#include "game/state/Names.hpp"
#include "game/state/Settings.hpp"

namespace hf {
namespace {

using K = CountdownKind;

// The modes as the fights know them. The campaign's two rows share the levels: the scene has
// both count-ins and "2PMode" picks the row.
constexpr std::array<ModeRules, kModeCount> kRules = {{
    {.kind = K::Campaign,
     .name = "campaign",
     .scene = {},
     .players = Players::One,
     .enemies = true,
     .chase = Chase::Fighters,
     .fighterHealth = true,
     .duel = false,
     .computerSide = false,
     .shieldsHidden = false,
     .fightEnd = FightEndMode::Campaign,
     .arenaMoves = true,
     .fullBounce = true,
     .goldField = false},
    {.kind = K::Campaign2P,
     .name = "campaign for two",
     .scene = {},
     .players = Players::Two,
     .enemies = true,
     .chase = Chase::Fighters,
     .fighterHealth = false,
     .duel = false,
     .computerSide = false,
     .shieldsHidden = false,
     .fightEnd = FightEndMode::Campaign,
     .arenaMoves = false,
     .fullBounce = false,
     .goldField = false},
    {.kind = K::Bonus,
     .name = "gold mine",
     .scene = scenes::kGoldMine,
     .players = Players::One,
     .enemies = false,
     .chase = Chase::Fighters,
     .fighterHealth = false,
     .duel = false,
     .computerSide = false,
     .shieldsHidden = false,
     .fightEnd = FightEndMode::Campaign,
     .arenaMoves = false,
     .fullBounce = false,
     .goldField = true},
    {.kind = K::Defence,
     .name = "defence",
     .scene = scenes::kDefence,
     .players = Players::One,
     .enemies = true,
     .chase = Chase::DefendedObject,
     .fighterHealth = true,
     .duel = false,
     .computerSide = false,
     .shieldsHidden = false,
     .fightEnd = FightEndMode::Defence,
     .arenaMoves = false,
     .fullBounce = false,
     .goldField = false},
    {.kind = K::Duel,
     .name = "duel",
     .scene = scenes::kTwoPlayerDuel,
     .players = Players::AsCampaign,
     .enemies = false,
     .chase = Chase::Fighters,
     .fighterHealth = false,
     .duel = true,
     .computerSide = false,
     .shieldsHidden = true,
     .fightEnd = FightEndMode::Campaign,
     .arenaMoves = false,
     .fullBounce = false,
     .goldField = false},
    {.kind = K::Zombie,
     .name = "zombies",
     .scene = scenes::kZombie,
     .players = Players::One,
     .enemies = true,
     .chase = Chase::Fighters,
     .fighterHealth = true,
     .duel = false,
     .computerSide = false,
     .shieldsHidden = false,
     .fightEnd = FightEndMode::Zombie,
     .arenaMoves = false,
     .fullBounce = false,
     .goldField = false},
    {.kind = K::Zombie2P,
     .name = "zombies for two",
     .scene = scenes::kTwoPlayerZombie,
     .players = Players::Two,
     .enemies = true,
     .chase = Chase::Fighters,
     .fighterHealth = true,
     .duel = false,
     .computerSide = false,
     .shieldsHidden = true,
     .fightEnd = FightEndMode::Campaign,
     .arenaMoves = false,
     .fullBounce = false,
     .goldField = false},
    {.kind = K::Online,
     .name = "online duel",
     .scene = scenes::kMultiplayer,
     .players = Players::AsCampaign,
     .enemies = false,
     .chase = Chase::Fighters,
     .fighterHealth = false,
     .duel = true,
     .computerSide = true,
     .shieldsHidden = true,
     .fightEnd = FightEndMode::Campaign,
     .arenaMoves = false,
     .fullBounce = true,
     .goldField = false},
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
