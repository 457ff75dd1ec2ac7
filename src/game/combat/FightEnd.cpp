#include "game/combat/FightEnd.hpp"

#include <array>

#include "engine/World.hpp"

namespace hf {
namespace {

std::array<FightEndRoutine, 3>& routines() {
    static std::array<FightEndRoutine, 3> table;
    return table;
}

FightEndRoutine& slot(FightEndMode mode) {
    return routines()[size_t(mode)];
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
