/*
 * Each frame passes the stored coin count through walletShown() and writes the result as text,
 * skipped without a text.
 */
#include "game/frontend/WalletLabel.hpp"

#include <string>

#include "engine/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/RewardRise.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

void WalletLabel::onFrame() {
    if (text) text->text = std::to_string(walletShown(*text, storedInt(world(), keys::kMoney)));
}

}  // namespace hf
