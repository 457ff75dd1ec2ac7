/*
 * Reads and spends the coins stored under kMoney and raises stored counters by one. Without a
 * store the balance reads 0, a payment fails and addOne does nothing.
 */
#include "game/frontend/Wallet.hpp"

#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

int walletCoins(const eng::World& world) {
    const eng::ProgressStore* store = world.store();
    return store ? store->getInt(keys::kMoney) : 0;
}

bool payFromWallet(eng::World& world, int cost) {
    eng::ProgressStore* store = world.store();
    if (!store || cost < 0) return false;
    const int money = store->getInt(keys::kMoney);
    // A balance equal to the price is enough and leaves 0.
    if (money < cost) return false;
    store->setInt(keys::kMoney, money - cost);
    return true;
}

void addOne(eng::World& world, std::string_view key) {
    if (eng::ProgressStore* store = world.store()) store->setInt(key, store->getInt(key) + 1);
}

}  // namespace hf
