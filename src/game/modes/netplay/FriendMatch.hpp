#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/modes/netplay/LockstepSession.hpp"
#include "platform/net/EnetLink.hpp"

namespace hf::netplay {

// The duel with a friend on another device, from the moment a player hosts or joins until the
// fight's scene is left: the link to the relay and the lockstep session over it. It lives in the
// match state, so the scene loads between the hub and the fight keep it.
class FriendMatch {
  public:
    // A room on `relay` for a friend to join; the code shows once the relay has given it.
    static std::shared_ptr<FriendMatch> host(const plat::net::RelayAddress& relay,
                                             SessionConfig config);
    // The room a friend hosts. The code is a parsed one: what the player typed is checked first.
    static std::shared_ptr<FriendMatch> join(const plat::net::RelayAddress& relay,
                                             const ::net::RoomCode& code, SessionConfig config);
    // Over any link, on any millisecond clock (the tests' loopback relay and its clock); the
    // steady clock from now where none is given.
    FriendMatch(std::unique_ptr<plat::net::PeerLink> link, SessionConfig config,
                std::function<uint64_t()> clock = {});
    // Leaving without an end tells the friend we quit, and lets the goodbye reach the relay.
    ~FriendMatch();
    FriendMatch(const FriendMatch&) = delete;
    FriendMatch& operator=(const FriendMatch&) = delete;

    void poll();
    uint64_t nowMs() const;

    LockstepSession& session() { return session_; }
    const LockstepSession& session() const { return session_; }
    const plat::net::PeerLink& link() const { return *link_; }
    std::string roomCode() const { return link_->roomCode(); }
    bool hosting() const { return session_.localSide() == 0; }

    // The fight scene was built from the session's seed: its steps may run.
    bool began() const { return began_; }
    void markBegan() { began_ = true; }
    // Seconds since the fight's first step, for the figures a run reports.
    double runningSeconds() const;
    void noteStep();
    // The state hash our fight ended in, once it has.
    std::optional<uint64_t> resultHash;

  private:
    std::unique_ptr<plat::net::PeerLink> link_;
    LockstepSession session_;
    std::function<uint64_t()> clock_;
    std::optional<uint64_t> firstStepMs_, lastStepMs_;
    bool began_ = false;
};

// The player's text for why a match ended, as a translation key.
std::string_view endMessageKey(EndReason reason);

}  // namespace hf::netplay
