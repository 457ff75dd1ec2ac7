#pragma once
#include <string_view>

namespace eng {
class World;
}

// The coins under "Money", as every shop control pays from them.
namespace hf {

int walletCoins(const eng::World& world);

// Takes `cost` from "Money" when the balance holds it; false (nothing written) otherwise, and for
// a negative price, which would pay the player instead.
bool payFromWallet(eng::World& world, int cost);

// A count or flag of the inventory raised by one.
void addOne(eng::World& world, std::string_view key);

}  // namespace hf
