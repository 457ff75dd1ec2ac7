/*
 * Registers one named handler for each skin and stores the chosen skin's number.
 */
#include "game/frontend/PlayerSkins.hpp"

#include <string>
#include <utility>

#include "engine/Handlers.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {
namespace {

// N is a template argument, so a runtime loop cannot supply it. The pack expands to one add per
// number: a count of 3 would give SetSkin0 to SetSkin2.
template <int... N>
void addAll(std::integer_sequence<int, N...>) {
    (eng::Handlers::add<PlayerSkins>("PlayerSkins", "SetSkin" + std::to_string(N),
                                     &PlayerSkins::SetSkinN<N>),
     ...);
}

}  // namespace

void PlayerSkins::registerHandlers() {
    addAll(std::make_integer_sequence<int, keys::kSkinCount>{});
}

void PlayerSkins::select(int skin) {
    if (eng::ProgressStore* store = world().store()) store->setInt(keys::kSkin, skin);
}

}  // namespace hf
