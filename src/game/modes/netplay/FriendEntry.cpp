/*
 * Turns the page's buttons into a FriendMatch and a request for the duel's scene. Host and Join
 * both gather the relay address and our side's settings, and openDuel stores the match; Join first
 * needs a code that parses, and otherwise shows why it stays on the page.
 */
#include "game/modes/netplay/FriendEntry.hpp"

#include <random>

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/World.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextField.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "game/modes/netplay/FriendMatch.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StoreKeys.hpp"
#include "platform/net/OnlineSettings.hpp"

namespace hf {
namespace {

netplay::SessionConfig ownSide(const eng::World& world) {
    netplay::SessionConfig config;
    config.seed = std::random_device{}();  // the host's draw; a guest's is not used
    int skin = storedInt(world, keys::kP1);
    // The skin travels as one byte, so a stored number outside 0 to 255 becomes 0: 7 stays 7, 300
    // and -1 give 0.
    config.skin = uint8_t(skin >= 0 && skin < 256 ? skin : 0);
    return config;
}

plat::net::RelayAddress relay() {
    return plat::net::OnlineSettings::load(plat::net::OnlineSettings::defaultFile()).relay;
}

// The match is stored before the scene is requested, because the duel's screen looks for it on
// opening and shows a failed link without it.
void openDuel(std::shared_ptr<netplay::FriendMatch> fm) {
    match().process.friendMatch = std::move(fm);
    match().transition.request(std::string(scenes::kFriendDuel));
}

}  // namespace

void FriendEntry::registerHandlers() {
    eng::Handlers::add<FriendEntry>("FriendEntry", "Host", &FriendEntry::Host);
    eng::Handlers::add<FriendEntry>("FriendEntry", "Join", &FriendEntry::Join);
    eng::Handlers::add<FriendEntry>("FriendEntry", "EditCode", &FriendEntry::EditCode);
}

void FriendEntry::Host() {
    openDuel(netplay::FriendMatch::host(relay(), ownSide(world())));
}

void FriendEntry::Join() {
    // A missing text field counts as a code that does not parse.
    const eng::TextField* field = codeField.get();
    std::optional<::net::RoomCode> code = field ? ::net::parseRoomCode(field->text) : std::nullopt;
    if (!code) {
        if (message) {
            message->gameObject().setActive(true);
            localize(*message, "friend.code_bad");
        }
        return;
    }
    openDuel(netplay::FriendMatch::join(relay(), *code, ownSide(world())));
}

void FriendEntry::EditCode() {
    if (message) message->gameObject().setActive(false);
    if (eng::TextField* f = codeField.get()) f->focus();
}

}  // namespace hf
