#include "game/state/MatchHash.hpp"

#include <variant>

#include "game/state/SharedFlags.hpp"

namespace hf {
namespace {

template <class T>
void addFlag(eng::StateHash& hash, MatchField<T> field) {
    hash.add(field(match()));
}

// Colours are the menus' own (the rainbow text), nothing a match turns on.
void addFlag(eng::StateHash&, MatchField<eng::Color>) {}

}  // namespace

eng::StateHash matchStateHash(const eng::World& world) {
    eng::StateHash hash;
    eng::hashWorldState(world, hash);
    for (const MatchFlag& flag : matchFlags()) {
        hash.add(flag.name);
        std::visit([&hash](auto field) { addFlag(hash, field); }, flag.field);
    }
    return hash;
}

}  // namespace hf
