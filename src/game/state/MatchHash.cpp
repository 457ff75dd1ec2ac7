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

// The duel with a friend's own flags follow its step count alone (the count-in opens in the
// first step on both devices, the end shows after both results): the devices compare what the
// steps did to the fight, and every mode played on one device hashes as it did before there was
// a duel with a friend.
template <class T>
bool friendDuelOwn(const T& value) {
    const void* at = &value;
    const auto& own = match().friendDuel;
    return at == &own.isStart || at == &own.isTime || at == &own.isEnd ||
           at == &match().fightOf(CountdownKind::FriendDuel);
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
                    if (seenOrHeard(value) || friendDuelOwn(value)) return;
                    hash.add(flag.name);
                    hash.add(value);
                }
            },
            flag.field);
    return hash;
}

}  // namespace hf
