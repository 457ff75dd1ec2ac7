#include "game/combat/FightEnd.hpp"

#include "engine/World.hpp"
#include "game/state/MatchState.hpp"

namespace hf {
namespace {

static_assert(size_t(FightEndMode::Defence) + 1 == kFightEndModes);

FightEndRoutine& slot(FightEndMode mode) {
    return match().process.fightEnd[size_t(mode)];
}

}  // namespace

void setFightEndRoutine(FightEndMode mode, FightEndRoutine routine) {
    slot(mode) = std::move(routine);
}

bool hasFightEndRoutine(FightEndMode mode) {
    return bool(slot(mode));
}

bool callFightEnd(eng::World& world) {
    // A copy, so that a routine may replace itself while it runs.
    FightEndRoutine routine = slot(activeRules(world).fightEnd);
    if (!routine) return false;
    routine(world);
    return true;
}

}  // namespace hf
