#include "game/state/MatchHash.hpp"

#include <functional>
#include <variant>

#include "game/state/SharedFlags.hpp"

namespace hf {
namespace {

// The sound requests and the menus' own flags are only heard or seen: with sound effects off a
// kick's request stays raised for good, and nothing in the match reads it.
template <class T>
bool seenOrHeard(const T& value) {
    auto inside = [&value](const auto& part) {
        const void* at = &value;
        return !std::less<const void*>()(at, &part) && std::less<const void*>()(at, &part + 1);
    };
    return inside(match().sounds) || inside(match().menus);
}

}  // namespace

eng::StateHash matchStateHash(const eng::World& world, eng::HashClock clock) {
    eng::StateHash hash;
    eng::hashWorldState(world, hash, clock);
    for (const MatchFlag& flag : matchFlags())
        std::visit(
            [&](auto field) {
                const auto& value = field(match());
                if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(value)>, eng::Color>) {
                    if (seenOrHeard(value)) return;
                    hash.add(flag.name);
                    hash.add(value);
                }
            },
            flag.field);
    return hash;
}

}  // namespace hf
