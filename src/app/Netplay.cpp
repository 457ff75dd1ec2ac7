#include "app/Netplay.hpp"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>

#include "engine/DataRoot.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "game/modes/netplay/FriendMatch.hpp"
#include "game/modes/netplay/SessionReport.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"
#include "platform/net/OnlineSettings.hpp"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

double secondsNow() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace

int NetplayRun::start(const eng::ProgressStore& store) {
    if (o_.netplay == Options::Netplay::Off) return 0;
    plat::net::RelayAddress relay =
        o_.relay.empty()
            ? plat::net::OnlineSettings::load(plat::net::OnlineSettings::defaultFile()).relay
            : *plat::net::parseRelayAddress(o_.relay);
    hf::netplay::SessionConfig config;
    // The host draws the match seed (a given --seed repeats a match) and tells the guest.
    config.seed = o_.seedGiven ? o_.seed : std::random_device{}();
    int skin = store.getInt(hf::keys::kP1);
    config.skin = uint8_t(skin >= 0 && skin < 256 ? skin : 0);
    eng::Log::info("online: the duel with a friend through " + relay.host + ":" +
                   std::to_string(relay.port));
    auto& slot = hf::match().process.friendMatch;
    if (o_.netplay == Options::Netplay::Host)
        slot = hf::netplay::FriendMatch::host(relay, config);
    else
        slot = hf::netplay::FriendMatch::join(relay, *net::parseRoomCode(o_.roomCode), config);
    nextFrameSeconds_ = secondsNow();
    return 0;
}

void NetplayRun::tellRoomCode(const std::string& code) {
    codeTold_ = true;
    std::cout << "room code: " << code << std::endl;
    if (o_.roomCodeFile.empty()) return;
    // Whole or not at all: the guest's starter reads the file as soon as it appears.
    std::string partial = o_.roomCodeFile + ".partial";
    std::ofstream(partial) << code << "\n";
    std::error_code ec;
    std::filesystem::rename(partial, o_.roomCodeFile, ec);
    if (ec) eng::Log::warn("online: can't write the room code to " + o_.roomCodeFile);
}

void NetplayRun::afterFrame() {
    if (o_.netplay == Options::Netplay::Off) return;
    const auto& fm = hf::match().process.friendMatch;
    if (fm && !codeTold_ && fm->hosting() && !fm->roomCode().empty()) tellRoomCode(fm->roomCode());
    // Sixty frames a second of real time; a run that fell far behind starts its pace again.
    nextFrameSeconds_ += 1.0 / 60;
    double wait = nextFrameSeconds_ - secondsNow();
    if (wait > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    else if (wait < -0.25)
        nextFrameSeconds_ = secondsNow();
}

void NetplayRun::finish() {
    // Also a match begun from the hub: the friend hears that we quit while the network is still
    // there, not from whatever runs at the program's exit.
    std::shared_ptr<hf::netplay::FriendMatch> fm = std::move(hf::match().process.friendMatch);
    hf::match().process.friendMatch.reset();
    if (!fm || o_.netplayReport.empty()) return;
    nlohmann::json report =
        hf::netplay::sessionReport(fm->session(), fm->link(), fm->runningSeconds());
    if (fm->resultHash) report["result_hash"] = *fm->resultHash;
    std::ofstream out(o_.netplayReport);
    out << report.dump(1) << "\n";
    if (!out) eng::Log::warn("online: can't write the report to " + o_.netplayReport);
}

}  // namespace app
