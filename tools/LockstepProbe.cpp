// hf_lockstep_probe: one side of a scripted duel of the toy fight over a real relay, for the
// bad-network tests. Two of these (a host and a guest) and a relay play the same fight; each
// writes what it measured and how the match ended as JSON.
//
//   hf_lockstep_probe --relay HOST:PORT (--host CODEFILE | --join CODEFILE) --seconds S
//                     --report FILE [--limit-seconds S]
//
// The host writes its room code into CODEFILE; the guest waits for that file (at most 10 s).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/Log.hpp"
#include "game/modes/netplay/LockstepSession.hpp"
#include "game/modes/netplay/SessionReport.hpp"
#include "platform/net/EnetLink.hpp"
#include "support/ToyDuel.hpp"

namespace {

using Clock = std::chrono::steady_clock;

uint64_t msSince(Clock::time_point start) {
    return uint64_t(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

struct Options {
    std::string relay, codeFile, report;
    bool host = false;
    double seconds = 60, limitSeconds = 0;
};

bool parse(int argc, char** argv, Options& o) {
    for (int k = 1; k + 1 < argc; k += 2) {
        std::string a = argv[k], v = argv[k + 1];
        if (a == "--relay")
            o.relay = v;
        else if (a == "--host" || a == "--join") {
            o.host = a == "--host";
            o.codeFile = v;
        } else if (a == "--report")
            o.report = v;
        else if (a == "--seconds")
            o.seconds = std::atof(v.c_str());
        else if (a == "--limit-seconds")
            o.limitSeconds = std::atof(v.c_str());
        else
            return false;
    }
    if (o.limitSeconds <= 0) o.limitSeconds = o.seconds + 30;
    return argc % 2 == 1 && !o.relay.empty() && !o.codeFile.empty() && !o.report.empty() &&
           o.seconds > 0 && o.seconds <= 3600;
}

std::unique_ptr<plat::net::EnetLink> openLink(const Options& o,
                                              const plat::net::RelayAddress& relay) {
    if (o.host) return plat::net::EnetLink::hostRoom(relay);
    for (int k = 0; k < 1000; ++k) {  // 10 s
        std::ifstream in(o.codeFile);
        std::string text;
        if (in >> text) {
            if (auto code = net::parseRoomCode(text))
                return plat::net::EnetLink::joinRoom(relay, *code);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::optional<plat::net::RelayAddress> relay;
    if (!parse(argc, argv, o) || !(relay = plat::net::parseRelayAddress(o.relay))) {
        std::fprintf(stderr,
                     "usage: hf_lockstep_probe --relay HOST:PORT (--host|--join) CODEFILE "
                     "--seconds S --report FILE [--limit-seconds S]\n");
        return 2;
    }
    std::unique_ptr<plat::net::EnetLink> link = openLink(o, *relay);
    if (!link) {
        std::fprintf(stderr, "hf_lockstep_probe: no room code appeared in %s\n",
                     o.codeFile.c_str());
        return 1;
    }
    hf::netplay::LockstepSession session(
        *link, {.role = o.host ? hf::netplay::Role::Host : hf::netplay::Role::Guest, .seed = 4242});
    std::unique_ptr<hf::test::ToyDuel> duel;
    uint32_t lastStep = uint32_t(o.seconds * 50);
    Clock::time_point start = Clock::now(), nextTick = start;
    std::optional<Clock::time_point> running;
    bool codeWritten = false;
    while (session.phase() != hf::netplay::Phase::Ended && msSince(start) < o.limitSeconds * 1000) {
        uint64_t now = msSince(start);
        session.poll(now);
        if (o.host && !codeWritten && !link->roomCode().empty()) {
            std::ofstream(o.codeFile + ".tmp") << link->roomCode() << "\n";
            std::filesystem::rename(o.codeFile + ".tmp", o.codeFile);
            codeWritten = true;
        }
        if (Clock::now() >= nextTick) {
            nextTick += std::chrono::milliseconds(20);
            if (!duel && session.phase() == hf::netplay::Phase::Running) {
                duel = std::make_unique<hf::test::ToyDuel>(session.seed(), lastStep);
                running = Clock::now();
            }
            auto in = session.advance(
                hf::test::ToyDuel::script(session.localSide(), session.nextStep()), now);
            if (in) {
                duel->step(*in);
                if (session.isCheckpoint(in->step)) session.checkpoint(in->step, duel->hash());
                if (duel->over()) session.finish(in->step, duel->winner(), duel->hash());
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (session.phase() != hf::netplay::Phase::Ended) session.quit();
    // When the match ended as the player would see it, on the clock the harness reads too.
    auto endedUnixMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    double seconds = running ? double(msSince(*running)) / 1000.0 : 0.0;
    for (int k = 0; k < 500 && link->draining(); ++k) {  // the goodbye, 5 s at most
        link->poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    nlohmann::json out = hf::netplay::sessionReport(session, *link, seconds);
    out["final_hash"] = duel ? duel->hash() : 0;
    out["ended_unix_ms"] = endedUnixMs;
    std::ofstream(o.report) << out.dump(1) << "\n";
    return session.endReason() == hf::netplay::EndReason::Finished ? 0 : 1;
}
