/*
 * Plays the relay and both of its links in one process, with a clock the test sets in place of
 * sockets. Sending puts a flight with its arrival time into the room's queue towards the other
 * side; the receiver's poll moves those that are due into its inbox. Links share ownership of the
 * state and their room, so they keep working after the relay object or the room's code is gone.
 * Nothing is locked, so the relay and its links belong on one thread.
 */
#include "platform/net/LoopbackRelay.hpp"

#include <deque>
#include <map>
#include <string>

#include "net/RoomCode.hpp"

namespace plat::net {

struct Flight {
    uint64_t arrivesMs = 0;
    bool reliable = false;
    bool farewell = false;  // the sender closed: the receiver hears that its friend left
    std::vector<uint8_t> bytes;
};

struct LoopbackRelay::State {
    struct Room {
        // In flight towards each side: [0] to the host, [1] to the guest.
        std::deque<Flight> toward[2];
        bool guestJoined = false;
        // The latest arrival given to a reliable flight or farewell in each direction; post()
        // never schedules the next one earlier.
        uint64_t lastReliableMs[2] = {0, 0};
    };
    uint64_t now = 0;
    Conditions conditions;
    bool cut = false;
    std::mt19937_64 random;
    std::map<std::string, std::shared_ptr<Room>> rooms;
    int roomsMade = 0;

    void post(Room& room, int to, Flight flight) {
        // A cut swallows farewells too, so a side that closes meanwhile leaves the other one
        // paired.
        if (cut) return;
        std::uniform_real_distribution<double> unit(0, 1);
        // `unit` stays below 1, so a loss of 0 drops nothing and 1 drops everything. Reliable
        // flights and farewells draw no random number, so they do not shift the seeded sequence.
        if (!flight.reliable && !flight.farewell && unit(random) < conditions.loss) return;
        uint64_t at = now + conditions.delayMs;
        // The added 1 makes the bound inclusive: a jitter of 20 adds 0 to 20 ms.
        if (!flight.reliable && !flight.farewell && conditions.jitterMs)
            at += random() % (conditions.jitterMs + 1);
        // Keeps the order when the delay shrinks: sent at 100 with delay 50, one arrives at 150;
        // the next, sent at 110 with delay 10, would be due at 120 but is held to 150. Equal times
        // keep their queue order.
        if (flight.reliable || flight.farewell)
            at = room.lastReliableMs[to] = std::max(at, room.lastReliableMs[to]);
        flight.arrivesMs = at;
        room.toward[to].push_back(std::move(flight));
    }
};

namespace {

class LoopbackLink final : public PeerLink {
  public:
    LoopbackLink(std::shared_ptr<LoopbackRelay::State> relay,
                 std::shared_ptr<LoopbackRelay::State::Room> room, int side, std::string code)
        : relay_(std::move(relay)), room_(std::move(room)), side_(side), code_(std::move(code)) {}
    // Dropping a link counts as closing it, so the friend hears of it.
    ~LoopbackLink() override { close(); }

    void poll() override {
        if (state_ == LinkState::Closed) return;
        // The host learns of its guest from this flag, not from a flight, so neither delay nor a
        // cut holds the pairing back.
        if (state_ == LinkState::WaitingForGuest && room_->guestJoined) state_ = LinkState::Paired;
        std::deque<Flight>& mine = room_->toward[side_];
        // Each packet arrives on its own time, so jittered ones overtake each other.
        for (auto it = mine.begin(); it != mine.end();) {
            if (it->arrivesMs > relay_->now) {
                ++it;
                continue;
            }
            if (it->farewell) {
                // Flights still queued are discarded, but payloads already in the inbox stay
                // readable.
                state_ = LinkState::Closed;
                end_ = LinkEnd::FriendLeft;
                mine.clear();
                return;
            }
            ++counters_.packetsReceived;
            counters_.bytesReceived += it->bytes.size();
            inbox_.push_back(std::move(it->bytes));
            it = mine.erase(it);
        }
    }
    LinkState state() const override { return state_; }
    LinkEnd end() const override { return end_; }
    std::string roomCode() const override { return side_ == 0 ? code_ : std::string(); }

    bool send(std::span<const uint8_t> payload, Delivery delivery) override {
        // The same limit as the real link, so an oversized payload fails in tests as well.
        if (state_ != LinkState::Paired || payload.size() > maxPayloadBytes()) return false;
        ++counters_.packetsSent;
        counters_.bytesSent += payload.size();
        relay_->post(*room_, 1 - side_,
                     {.reliable = delivery == Delivery::Reliable,
                      .bytes = std::vector<uint8_t>(payload.begin(), payload.end())});
        // True even when post() dropped the flight: a sender cannot see a loss.
        return true;
    }
    bool receive(std::vector<uint8_t>& payload) override {
        if (inbox_.empty()) return false;
        payload = std::move(inbox_.front());
        inbox_.pop_front();
        return true;
    }
    void close() override {
        if (state_ == LinkState::Closed) return;
        relay_->post(*room_, 1 - side_, {.farewell = true});
        // The code is freed whichever side closes, so a later guest gets NoSuchRoom. The other
        // side's own close then finds nothing to erase.
        relay_->rooms.erase(code_);
        state_ = LinkState::Closed;
        end_ = LinkEnd::ClosedHere;
    }
    LinkCounters counters() const override { return counters_; }

    LinkState state_ = LinkState::WaitingForGuest;
    LinkEnd end_ = LinkEnd::None;

  private:
    std::shared_ptr<LoopbackRelay::State> relay_;
    std::shared_ptr<LoopbackRelay::State::Room> room_;
    int side_;
    std::string code_;
    std::deque<std::vector<uint8_t>> inbox_;
    LinkCounters counters_;
};

// A link that never got anywhere.
class RefusedLink final : public PeerLink {
  public:
    explicit RefusedLink(LinkEnd end) : end_(end) {}
    void poll() override {}
    LinkState state() const override { return LinkState::Closed; }
    LinkEnd end() const override { return end_; }
    std::string roomCode() const override { return {}; }
    bool send(std::span<const uint8_t>, Delivery) override { return false; }
    bool receive(std::vector<uint8_t>&) override { return false; }
    void close() override {}
    LinkCounters counters() const override { return {}; }

  private:
    LinkEnd end_;
};

}  // namespace

LoopbackRelay::LoopbackRelay(uint64_t seed) : state_(std::make_shared<State>()) {
    state_->random.seed(seed);
}

LoopbackRelay::~LoopbackRelay() = default;

std::unique_ptr<PeerLink> LoopbackRelay::hostRoom() {
    // Codes count up in the alphabet's letters: a fake needs them distinct, not secret.
    int n = state_->roomsMade++;
    std::string code = "TEST";
    // The last two letters are the room number in base 32: room 35 takes letters 1 and 3. Codes
    // repeat after 1024 rooms.
    code += ::net::kRoomCodeAlphabet[n / 32 % 32];
    code += ::net::kRoomCodeAlphabet[n % 32];
    auto room = std::make_shared<State::Room>();
    state_->rooms[code] = room;
    return std::make_unique<LoopbackLink>(state_, room, 0, code);
}

std::unique_ptr<PeerLink> LoopbackRelay::joinRoom(std::string_view code) {
    auto it = state_->rooms.find(std::string(code));
    if (it == state_->rooms.end()) return std::make_unique<RefusedLink>(LinkEnd::NoSuchRoom);
    // The flag is never cleared, so a room takes one guest in its lifetime.
    if (it->second->guestJoined) return std::make_unique<RefusedLink>(LinkEnd::RoomFull);
    it->second->guestJoined = true;
    auto link = std::make_unique<LoopbackLink>(state_, it->second, 1, it->first);
    link->state_ = LinkState::Paired;
    return link;
}

void LoopbackRelay::setNow(uint64_t ms) {
    state_->now = ms;
}
uint64_t LoopbackRelay::now() const {
    return state_->now;
}
// Applies to flights posted from now on; those under way keep their arrival times.
void LoopbackRelay::setConditions(Conditions conditions) {
    state_->conditions = conditions;
}
void LoopbackRelay::cut(bool cut) {
    state_->cut = cut;
}

}  // namespace plat::net
