#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/Math.hpp"
#include "game/state/MatchState.hpp"

namespace eng {
class World;
}

namespace hf {

// How a flag takes part in a match start.
enum class FlagRole {
    Kept,   // keeps its value until its own script or a reset changes it
    Start,  // a mode controller's start flag: cleared at every match start
    Fight,  // a count-in's fight flag: cleared at every match start
};

template <class T>
using MatchField = T& (*)(MatchState&);
using MatchFieldRef = std::variant<MatchField<bool>, MatchField<int>, MatchField<std::string>,
                                   MatchField<eng::Color>>;
using FlagValue = std::variant<bool, int, std::string, eng::Color>;

// One row of the flag table: everything the game derives about a member of MatchState.
struct MatchFlag {
    template <class T>
    MatchFlag(std::string_view name, MatchField<T> field, std::type_identity_t<T> initial,
              FlagRole role = FlagRole::Kept)
        : name(name), field(field), initial(std::move(initial)), role(role) {}

    std::string_view name;  // "Owner.field", as automation scripts and tests reach it
    MatchFieldRef field;
    FlagValue initial;  // the value at process start and after a reset
    FlagRole role;
};

// The flag table: every shared flag, once.
const std::vector<MatchFlag>& matchFlags();

// Puts every flag back to its initial value. The game itself never calls it; tests do, so each
// starts from a fresh process's flags.
void resetSharedFlags();

// Puts the whole match state back as a fresh process has it: every flag, and the process section
// (the live ad front and music, the purchase service's answers, the end-of-fight routines, the
// launch options, what was reported once). For tests and tools that run many games in a process.
void resetMatchState();

// Registers every flag by its "Owner.field" name with eng::Flags, so that the automation script
// can list, check and set them. A colour is shown but cannot be set from a script.
void registerSharedFlags();

// What every mode controller does when its scene starts: every start and fight flag false, and
// the time scale back to 1.
void clearMatchStart(eng::World& world);

// Any of the eight count-ins is over: a fight of some mode is on.
bool anyFightOn();

// Any of the seven mode controllers has closed its start panel.
bool anyControllerStarted();

}  // namespace hf
