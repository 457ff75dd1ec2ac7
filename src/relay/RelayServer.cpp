#include "relay/RelayServer.hpp"

#include <arpa/inet.h>
#include <enet/enet.h>

#include <chrono>

#include "relay/SecureRandom.hpp"

namespace relay {
namespace {

uint64_t steadyMs() {
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// ENet keeps addresses in network byte order; log lines and the per-address book want them read.
std::string label(const ENetAddress& address) {
    char text[INET_ADDRSTRLEN] = "?";
    in_addr raw{address.host};
    inet_ntop(AF_INET, &raw, text, sizeof text);
    return std::string(text) + ":" + std::to_string(address.port);
}

// ENet's own limits sit just above the table's, so the table sees (and logs) what breaks them,
// and ENet still bounds what it buffers before the table sees anything.
void limitHost(ENetHost* host, const RelayLimits& limits) {
    host->maximumPacketSize = limits.maxPacketBytes * 2;
    host->maximumWaitingData = limits.maxPacketBytes * 64;
    host->duplicatePeers =
        std::min<size_t>(limits.maxPeersPerAddress * 2, ENET_PROTOCOL_MAXIMUM_PEER_ID);
}

// Two players per room and room for the same again of connections still asking.
size_t peerSlots(const RelayLimits& limits) {
    return std::min<size_t>(limits.maxRooms * 2 + 64, ENET_PROTOCOL_MAXIMUM_PEER_ID);
}

// ENet drops unreliable packets on its own when it thinks a link congested (its packet
// throttle). A duel's few kilobytes a second congest nothing, and an input dropped by the relay
// is one the other side waits for, so the throttle is held open.
void keepEveryPacket(ENetPeer* peer) {
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                 ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

}  // namespace

std::unique_ptr<RelayServer> RelayServer::open(const RelayOptions& options, const RelayLog& log,
                                               std::string& error) {
    if (enet_initialize() != 0) {
        error = "ENet could not start";
        return nullptr;
    }
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, options.address.c_str()) != 0) {
        enet_deinitialize();
        error = "not an IPv4 address: " + options.address;
        return nullptr;
    }
    address.port = options.port;
    ENetHost* host =
        enet_host_create(&address, peerSlots(options.limits), net::kRelayChannels, 0, 0);
    if (!host) {
        enet_deinitialize();
        error = "cannot listen on " + options.address + ":" + std::to_string(options.port) +
                " (in use, or not an address of this machine)";
        return nullptr;
    }
    return std::unique_ptr<RelayServer>(new RelayServer(options, log, host));
}

RelayServer::RelayServer(const RelayOptions& options, const RelayLog& log, ENetHost* host)
    : options_(options), log_(log), host_(host), table_(options.limits, log, secureCodeBytes) {
    limitHost(host_, options_.limits);
    ENetAddress bound{};
    enet_socket_get_address(host_->socket, &bound);
    port_ = bound.port;
    nextStatsMs_ = steadyMs() + options_.statsIntervalMs;
    log_.info("listening on " + options_.address + ":" + std::to_string(port_) + " for up to " +
              std::to_string(options_.limits.maxRooms) + " rooms");
}

RelayServer::~RelayServer() {
    table_.shutDown(outbox_);
    apply(outbox_);
    enet_host_flush(host_);
    enet_host_destroy(host_);
    enet_deinitialize();
    log_.info("stopped");
}

void RelayServer::run(const std::atomic<bool>& stop) {
    while (!stop.load(std::memory_order_relaxed)) serviceOnce(50);
}

void RelayServer::serviceOnce(uint32_t waitMs) {
    ENetEvent event;
    // Draining in one go, with the wait only before the first event, keeps a busy relay from
    // sleeping between packets.
    for (int served = 0; served < 4096; ++served) {
        int got = served == 0 ? enet_host_service(host_, &event, waitMs)
                              : enet_host_check_events(host_, &event);
        if (got <= 0) break;
        uint64_t now = steadyMs();
        PeerId id = event.peer ? PeerId(event.peer - host_->peers) : 0;
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                // A silent client is known gone in 3 to 8 s, not ENet's 5 to 30.
                enet_peer_timeout(event.peer, 0, 3000, 8000);
                keepEveryPacket(event.peer);
                table_.connected(id, event.peer->address.host, label(event.peer->address), now,
                                 outbox_);
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                table_.received(id, event.channelID, {event.packet->data, event.packet->dataLength},
                                now, outbox_);
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                table_.disconnected(id, event.data != net::kClientGoodbye, now, outbox_);
                break;
            case ENET_EVENT_TYPE_NONE:
                break;
        }
        apply(outbox_);
    }
    uint64_t now = steadyMs();
    if (now >= nextExpireMs_) {
        table_.expire(now, outbox_);
        apply(outbox_);
        nextExpireMs_ = now + 250;
    }
    if (now >= nextStatsMs_) logStats(now);
}

void RelayServer::apply(Outbox& out) {
    for (Outbox::Send& send : out.sends) {
        if (send.to >= host_->peerCount) continue;
        ENetPeer* peer = &host_->peers[send.to];
        // The channel sets the delivery, whatever flags the sender's packet had.
        enet_uint32 flags = send.channel == net::kReliableChannel ? ENET_PACKET_FLAG_RELIABLE
                                                                  : ENET_PACKET_FLAG_UNSEQUENCED;
        ENetPacket* packet = enet_packet_create(send.bytes.data(), send.bytes.size(), flags);
        if (packet && enet_peer_send(peer, send.channel, packet) != 0) enet_packet_destroy(packet);
    }
    for (const Outbox::HangUp& hangUp : out.hangUps)
        if (hangUp.peer < host_->peerCount)
            enet_peer_disconnect_later(&host_->peers[hangUp.peer], hangUp.reason);
    out.clear();
}

void RelayServer::logStats(uint64_t nowMs) {
    const RelayCounters& c = table_.counters();
    log_.info(std::to_string(table_.rooms()) + " rooms open, " + std::to_string(table_.peers()) +
              " connections; in the last " + std::to_string(options_.statsIntervalMs / 1000) +
              " s: " + std::to_string(c.roomsOpened - lastStats_.roomsOpened) + " rooms opened, " +
              std::to_string(c.packetsForwarded - lastStats_.packetsForwarded) + " packets (" +
              std::to_string(c.bytesForwarded - lastStats_.bytesForwarded) + " bytes) passed on, " +
              std::to_string(c.packetsDropped - lastStats_.packetsDropped) + " dropped, " +
              std::to_string(c.requestsRefused - lastStats_.requestsRefused) + " refused");
    lastStats_ = c;
    nextStatsMs_ = nowMs + options_.statsIntervalMs;
}

}  // namespace relay
