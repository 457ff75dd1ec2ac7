#pragma once
// A room table driven by hand: clients are numbers, time is a number, and every send and
// hang-up the table decides is read back from its outbox.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "net/RelayWire.hpp"
#include "relay/RoomTable.hpp"

namespace relay::test {

class RelayTable : public ::testing::Test {
  protected:
    explicit RelayTable(RelayLimits limits = {})
        : table_(limits, log_, [this] { return draw(); }) {}

    // Each client gets its own address unless told otherwise.
    void connect(PeerId peer, uint32_t address = 0) {
        table_.connected(peer, address ? address : 0x0A000000 + peer,
                         "client" + std::to_string(peer), now, out);
    }
    void send(PeerId peer, const std::vector<uint8_t>& bytes,
              uint8_t channel = net::kReliableChannel) {
        table_.received(peer, channel, bytes, now, out);
    }
    // The code the table gave `peer` in its last RoomCreated, after connecting and asking.
    net::RoomCode host(PeerId peer) {
        connect(peer);
        send(peer, net::createRoomMessage());
        std::optional<net::RelayMessage> m = lastTo(peer);
        EXPECT_TRUE(m && m->kind == net::RelayKind::RoomCreated);
        return m ? m->code : net::RoomCode{};
    }
    void pair(PeerId hostPeer, PeerId guestPeer) {
        net::RoomCode code = host(hostPeer);
        connect(guestPeer);
        send(guestPeer, net::joinRoomMessage(code));
    }

    // The last message the table sent to `peer`, parsed, and everything sent to it.
    std::optional<net::RelayMessage> lastTo(PeerId peer) {
        for (auto it = out.sends.rbegin(); it != out.sends.rend(); ++it)
            if (it->to == peer) return net::parseRelayMessage(it->bytes);
        return std::nullopt;
    }
    std::vector<Outbox::Send> sentTo(PeerId peer) const {
        std::vector<Outbox::Send> sent;
        for (const Outbox::Send& s : out.sends)
            if (s.to == peer) sent.push_back(s);
        return sent;
    }
    bool hungUp(PeerId peer, uint32_t reason) const {
        return std::any_of(out.hangUps.begin(), out.hangUps.end(), [&](const Outbox::HangUp& h) {
            return h.peer == peer && h.reason == reason;
        });
    }
    bool logged(std::string_view text) const {
        return std::any_of(lines_.begin(), lines_.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    const std::vector<std::string>& lines() const { return lines_; }

    // Random bytes: a counter, unless a test queues its own.
    RoomTable::CodeBytes draw() {
        if (!queued.empty()) {
            RoomTable::CodeBytes b = queued.front();
            queued.erase(queued.begin());
            return b;
        }
        ++counter_;
        return {uint8_t(counter_), uint8_t(counter_ >> 5), uint8_t(counter_ >> 10), 7, 7, 7};
    }

    uint64_t now = 1'000;
    Outbox out;
    std::vector<RoomTable::CodeBytes> queued;

  private:
    std::vector<std::string> lines_;
    RelayLog log_{[this](LogLevel, std::string_view line) { lines_.emplace_back(line); }};
    uint32_t counter_ = 0;

  protected:
    RoomTable table_;
};

}  // namespace relay::test
