#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/RoomCode.hpp"
#include "platform/net/PeerLink.hpp"

struct _ENetHost;
struct _ENetPeer;

namespace plat::net {

// The relay a link talks to: a host name or IPv4 address and a UDP port. The game takes it from
// its settings (or the command line), never from anything the network says.
struct RelayAddress {
    std::string host;
    uint16_t port = 0;
};

// "HOST:PORT" with a host of letters, digits, dots and hyphens (at most 253) and a port from 1
// to 65535; empty for anything else.
std::optional<RelayAddress> parseRelayAddress(std::string_view text);
bool isRelayHost(std::string_view host);

// A link over ENet to the relay, which pairs it with the other player. A host name is resolved
// on a worker thread, so not even the first poll() waits for a name server.
class EnetLink final : public PeerLink {
  public:
    static std::unique_ptr<EnetLink> hostRoom(const RelayAddress& relay);
    static std::unique_ptr<EnetLink> joinRoom(const RelayAddress& relay,
                                              const ::net::RoomCode& code);
    ~EnetLink() override;

    void poll() override;
    LinkState state() const override { return state_; }
    LinkEnd end() const override { return end_; }
    std::string roomCode() const override { return code_; }
    bool send(std::span<const uint8_t> payload, Delivery delivery) override;
    bool receive(std::vector<uint8_t>& payload) override;
    void close() override;
    LinkCounters counters() const override;
    // Closed here, and still handing the relay what was queued before the goodbye. Polling goes
    // on doing that; destroying the link waits for it a tenth of a second at most.
    bool draining() const { return draining_; }

  private:
    struct Resolution;
    EnetLink(const RelayAddress& relay, std::optional<::net::RoomCode> join);
    void startConnect(uint32_t address);
    void onReceive(std::span<const uint8_t> packet);
    void finish(LinkEnd end);
    void startGoodbye();
    void drain(uint32_t waitMs);

    RelayAddress relay_;
    std::optional<::net::RoomCode> join_;
    std::shared_ptr<Resolution> resolution_;
    _ENetHost* host_ = nullptr;
    _ENetPeer* peer_ = nullptr;
    bool connected_ = false;
    bool draining_ = false;
    uint64_t drainUntilMs_ = 0;
    uint64_t deadlineMs_ = 0;  // for resolving and connecting
    LinkState state_ = LinkState::Connecting;
    LinkEnd end_ = LinkEnd::None;
    std::string code_;
    std::deque<std::vector<uint8_t>> inbox_;
    LinkCounters counters_;
};

}  // namespace plat::net
