#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <string_view>

#include "platform/net/PeerLink.hpp"

namespace plat::net {

// A relay in memory, for tests of what runs over a link: a host gets a code at once, a guest
// joins by it, and packets between them arrive after a delay the test sets, on a clock the test
// moves. Unsequenced packets may be lost or jittered (seeded, so a run repeats exactly);
// reliable ones arrive in order. cut() drops everything both ways, as a dead network does,
// without telling either side.
class LoopbackRelay {
  public:
    struct Conditions {
        uint64_t delayMs = 0;   // one way
        uint64_t jitterMs = 0;  // each unsequenced packet up to this much later
        double loss = 0;        // share of unsequenced packets lost
    };

    explicit LoopbackRelay(uint64_t seed = 1);
    ~LoopbackRelay();

    std::unique_ptr<PeerLink> hostRoom();
    // Paired at once, or closed with NoSuchRoom or RoomFull.
    std::unique_ptr<PeerLink> joinRoom(std::string_view code);

    void setNow(uint64_t ms);
    uint64_t now() const;
    void setConditions(Conditions conditions);
    void cut(bool cut = true);

    struct State;

  private:
    std::shared_ptr<State> state_;
};

}  // namespace plat::net
