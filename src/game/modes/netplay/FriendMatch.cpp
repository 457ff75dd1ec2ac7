/*
 * Ties a link, a lockstep session and a millisecond clock into one object with one lifetime. The
 * session never reads a clock itself: poll passes it the time, and the screen uses nowMs for its
 * other calls.
 */
#include "game/modes/netplay/FriendMatch.hpp"

#include <chrono>

namespace hf::netplay {

std::shared_ptr<FriendMatch> FriendMatch::host(const plat::net::RelayAddress& relay,
                                               SessionConfig config) {
    config.role = Role::Host;
    return std::make_shared<FriendMatch>(plat::net::EnetLink::hostRoom(relay), std::move(config));
}

std::shared_ptr<FriendMatch> FriendMatch::join(const plat::net::RelayAddress& relay,
                                               const ::net::RoomCode& code, SessionConfig config) {
    config.role = Role::Guest;
    return std::make_shared<FriendMatch>(plat::net::EnetLink::joinRoom(relay, code),
                                         std::move(config));
}

// The session keeps a reference to *link_, so link_ must stay declared before session_: it is then
// built first and destroyed last.
FriendMatch::FriendMatch(std::unique_ptr<plat::net::PeerLink> link, SessionConfig config,
                         std::function<uint64_t()> clock)
    : link_(std::move(link)), session_(*link_, std::move(config)), clock_(std::move(clock)) {
    if (clock_) return;
    clock_ = [start = std::chrono::steady_clock::now()] {
        return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count());
    };
}

FriendMatch::~FriendMatch() {
    // quit only queues the goodbye and closes the link; the poll after it gives the link a turn to
    // send it.
    if (session_.phase() != Phase::Ended) session_.quit();
    link_->poll();
}

uint64_t FriendMatch::nowMs() const {
    return clock_();
}

void FriendMatch::poll() {
    session_.poll(nowMs());
}

void FriendMatch::noteStep() {
    lastStepMs_ = nowMs();
    if (!firstStepMs_) firstStepMs_ = lastStepMs_;
}

// noteStep sets both times together, so the last one exists whenever the first does. Steps first
// at 2000 ms and last at 62000 ms give 60.0; before any step the answer is 0.
double FriendMatch::runningSeconds() const {
    return firstStepMs_ ? double(*lastStepMs_ - *firstStepMs_) / 1000.0 : 0.0;
}

// Several reasons share one text, as the player needs less detail than the log. None falls through
// to the text for a lost connection.
std::string_view endMessageKey(EndReason reason) {
    switch (reason) {
        case EndReason::Finished:
            return "friend.end.finished";
        case EndReason::ResultsDiffer:
        case EndReason::Desync:
            return "friend.end.desync";
        case EndReason::FriendQuit:
        case EndReason::FriendLeft:
            return "friend.end.friend_left";
        case EndReason::QuitHere:
            return "friend.end.quit";
        case EndReason::ConnectionLost:
        case EndReason::NoResult:
            return "friend.end.lost";
        case EndReason::LinkFailed:
            return "friend.end.no_link";
        case EndReason::WrongVersion:
            return "friend.end.version";
        case EndReason::HeldTooLong:
            return "friend.end.held";
        case EndReason::None:
            break;
    }
    return "friend.end.lost";
}

}  // namespace hf::netplay
