/*
 * Runs one player's side of a room on an ENet relay, advanced by the caller's polls. Construction
 * either connects straight to a numeric address or starts a lookup thread whose answer a later
 * poll picks up. The connect event then sends the create or join request, and the relay's replies
 * move the link to waiting, paired or closed. Payloads go out only while paired, and received ones
 * queue until the caller takes them. Endings go through finish(), which keeps the first reason; a
 * goodbye may still be draining after that, so a closed link should go on being polled.
 */
#include "platform/net/EnetLink.hpp"

#include <enet/enet.h>

#include <atomic>
#include <cctype>
#include <charconv>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/Log.hpp"
#include "net/RelayWire.hpp"

namespace plat::net {
namespace {

// Resolving, and then the relay's answer to our request, must each come within this.
constexpr uint64_t kConnectTimeoutMs = 5'000;
// Payloads wait here until the caller reads them; a peer that floods us loses the excess.
constexpr size_t kInboxLimit = 1024;

// Monotonic, so a change of the wall clock cannot stretch or cut short a deadline.
uint64_t steadyMs() {
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The outcome of the one attempt is kept: if it failed, later links are refused too, without a
// retry.
bool initialiseEnet() {
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] { ok = enet_initialize() == 0; });
    return ok;
}

// A code this build does not know falls to the default, so it still closes the link with a reason.
LinkEnd endForRefusal(uint8_t reason) {
    switch (::net::Refusal(reason)) {
        case ::net::Refusal::NoSuchRoom:
            return LinkEnd::NoSuchRoom;
        case ::net::Refusal::RoomFull:
            return LinkEnd::RoomFull;
        default:
            return LinkEnd::RelayRefused;
    }
}

// Left and TimedOut both mean the friend is gone; other values, unknown ones included, read as the
// relay closing the room.
LinkEnd endForLeave(uint8_t reason) {
    auto r = ::net::LeaveReason(reason);
    return r == ::net::LeaveReason::Left || r == ::net::LeaveReason::TimedOut ? LinkEnd::FriendLeft
                                                                              : LinkEnd::RoomClosed;
}

}  // namespace

std::string_view toString(LinkEnd end) {
    switch (end) {
        case LinkEnd::None:
            return "open";
        case LinkEnd::Unreachable:
            return "relay unreachable";
        case LinkEnd::NoSuchRoom:
            return "no such room";
        case LinkEnd::RoomFull:
            return "room full";
        case LinkEnd::RelayRefused:
            return "refused by the relay";
        case LinkEnd::FriendLeft:
            return "friend left";
        case LinkEnd::RoomClosed:
            return "room closed by the relay";
        case LinkEnd::ConnectionLost:
            return "connection lost";
        case LinkEnd::ClosedHere:
            return "closed";
    }
    // Reached only by a value outside the enum. With no default above, compilers that check enum
    // switches can point out a new reason without words.
    return "?";
}

size_t maxPayloadBytes() {
    return ::net::kDefaultMaxPacketBytes - 1;
}

bool isRelayHost(std::string_view host) {
    if (host.empty() || host.size() > 253 || host.front() == '-' || host.front() == '.')
        return false;
    // The cast matters: isalnum is undefined for the negative values a plain char may hold. A
    // colon fails here, so IPv6 literals are refused.
    for (char c : host)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')) return false;
    return true;
}

std::optional<RelayAddress> parseRelayAddress(std::string_view text) {
    // Splits at the last colon, so "a:b:80" gives the host "a:b", which the host check then
    // refuses.
    size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view host = text.substr(0, colon), port = text.substr(colon + 1);
    unsigned value = 0;
    // An empty port is an error here, and the end check refuses "80x". Reading into an unsigned
    // lets 70000 arrive whole and fail the range check, where a direct uint16_t cast would turn it
    // into 4464.
    auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (ec != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535 ||
        !isRelayHost(host))
        return std::nullopt;
    return RelayAddress{std::string(host), uint16_t(value)};
}

// A name lookup on a thread of its own. The link may be gone before the answer comes, so the
// worker and the link share this and the worker never touches the link.
struct EnetLink::Resolution {
    // Raised with release after `address` is written and read with acquire, so whoever sees it
    // true also sees the address.
    std::atomic<bool> done{false};
    uint32_t address = 0;  // network byte order; 0 when the name did not resolve
};

// No code means "create a room" when the connect event picks its request. The constructor is
// private, so make_unique could not reach it.
std::unique_ptr<EnetLink> EnetLink::hostRoom(const RelayAddress& relay) {
    return std::unique_ptr<EnetLink>(new EnetLink(relay, std::nullopt));
}

std::unique_ptr<EnetLink> EnetLink::joinRoom(const RelayAddress& relay,
                                             const ::net::RoomCode& code) {
    return std::unique_ptr<EnetLink>(new EnetLink(relay, code));
}

EnetLink::EnetLink(const RelayAddress& relay, std::optional<::net::RoomCode> join)
    : relay_(relay), join_(join) {
    // Covers the lookup only; startConnect() sets a fresh deadline, so a slow name and then a slow
    // relay can take about ten seconds together.
    deadlineMs_ = steadyMs() + kConnectTimeoutMs;
    if (!initialiseEnet() || !isRelayHost(relay_.host) || relay_.port == 0) {
        eng::Log::warn("online: no usable relay address");
        // The caller still gets a link, already closed with its reason, and never a null pointer.
        finish(LinkEnd::Unreachable);
        return;
    }
    ENetAddress numeric{};
    // Only parses a dotted address and asks no name server, so it can run here without a thread.
    if (enet_address_set_host_ip(&numeric, relay_.host.c_str()) == 0) {
        startConnect(numeric.host);
        return;
    }
    resolution_ = std::make_shared<Resolution>();
    // The thread holds copies of the pointer and the name, not `this`. It is detached because a
    // lookup cannot be called off, and joining it would make the destructor wait for the name
    // server.
    std::thread([r = resolution_, name = relay_.host] {
        ENetAddress found{};
        if (enet_address_set_host(&found, name.c_str()) == 0) r->address = found.host;
        r->done.store(true, std::memory_order_release);
    }).detach();
}

EnetLink::~EnetLink() {
    if (peer_ && connected_) startGoodbye();
    // A link dropped right after its last words still gets them out, within a tenth of a second.
    for (int k = 0; k < 10 && draining_; ++k) drain(10);
    // Peers live in their host's memory, so the peer is dealt with before the host is destroyed.
    if (peer_ && draining_) enet_peer_reset(peer_);
    if (host_) enet_host_destroy(host_);
}

// Needs a live, connected peer. The link's state is left alone: close() sets it through finish(),
// and the destructor no longer needs it.
void EnetLink::startGoodbye() {
    // Later, not now: ENet's plain disconnect throws away what is still queued, which would be
    // the last result or quit the friend must hear.
    enet_peer_disconnect_later(peer_, ::net::kClientGoodbye);
    enet_host_flush(host_);
    // Cleared so that the destructor, running after close(), does not begin a second goodbye.
    connected_ = false;
    draining_ = true;
    drainUntilMs_ = steadyMs() + kConnectTimeoutMs;
}

// Waits at most `waitMs` for the first event, then takes only what is ready. poll() passes 0 so a
// frame never stalls. Payloads that still arrive are freed unread, and the disconnect event means
// the relay has had our last words.
void EnetLink::drain(uint32_t waitMs) {
    ENetEvent event;
    while (draining_ && enet_host_service(host_, &event, waitMs) > 0) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            draining_ = false;
            peer_ = nullptr;
        }
        waitMs = 0;
    }
    // A relay that never confirms cannot hold the connection for ever: past the limit the peer is
    // dropped without notice.
    if (draining_ && steadyMs() > drainUntilMs_) {
        enet_peer_reset(peer_);
        peer_ = nullptr;
        draining_ = false;
    }
}

// The address is in network byte order but the port in host order, as ENet expects. The null
// address makes a client-only host, with room for one peer and no bandwidth limits.
void EnetLink::startConnect(uint32_t address) {
    host_ = enet_host_create(nullptr, 1, ::net::kRelayChannels, 0, 0);
    ENetAddress to{address, relay_.port};
    peer_ = host_ ? enet_host_connect(host_, &to, ::net::kRelayChannels, 0) : nullptr;
    if (!peer_) {
        eng::Log::warn("online: could not open a socket for the relay");
        return finish(LinkEnd::Unreachable);
    }
    // The duel notices a silent link within seconds on its own; ENet's own time-out only has to
    // free the connection soon after.
    enet_peer_timeout(peer_, 0, 3'000, 6'000);
    deadlineMs_ = steadyMs() + kConnectTimeoutMs;
}

void EnetLink::poll() {
    if (state_ == LinkState::Closed) {
        if (draining_) drain(0);
        return;
    }
    // No host yet means the name is still being looked up; ENet is first serviced on the poll
    // after startConnect().
    if (!host_) {
        if (resolution_ && resolution_->done.load(std::memory_order_acquire)) {
            uint32_t address = resolution_->address;
            resolution_.reset();
            if (!address) {
                eng::Log::warn("online: the relay's name " + relay_.host + " did not resolve");
                return finish(LinkEnd::Unreachable);
            }
            startConnect(address);
        } else if (steadyMs() > deadlineMs_) {
            eng::Log::warn("online: resolving the relay's name took too long");
            return finish(LinkEnd::Unreachable);
        }
        return;
    }
    ENetEvent event;
    // The state is tested before each event, so whatever follows the one that closed the link is
    // left unread.
    while (state_ != LinkState::Closed && enet_host_service(host_, &event, 0) > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: {
                connected_ = true;
                // Held open, as the relay does: ENet's throttle would drop our inputs whenever
                // the round trip wobbles, and each dropped one is a step the friend waits for.
                enet_peer_throttle_configure(peer_, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                             ENET_PEER_PACKET_THROTTLE_SCALE, 0);
                std::vector<uint8_t> request =
                    join_ ? ::net::joinRoomMessage(*join_) : ::net::createRoomMessage();
                ENetPacket* p =
                    enet_packet_create(request.data(), request.size(), ENET_PACKET_FLAG_RELIABLE);
                // ENet takes over the packet only when the send succeeds; on failure it is still
                // ours to free. A request that never left is caught by the deadline below, as the
                // state stays Connecting.
                if (p && enet_peer_send(peer_, ::net::kReliableChannel, p) != 0)
                    enet_packet_destroy(p);
                break;
            }
            case ENET_EVENT_TYPE_RECEIVE:
                // The packet's bytes live only until the destroy below, so onReceive() copies what
                // it keeps.
                onReceive({event.packet->data, event.packet->dataLength});
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                // ENet has already reset this peer; clearing the pointer keeps send() and the
                // destructor away from it.
                peer_ = nullptr;
                if (!connected_) {
                    eng::Log::warn("online: no relay answered at " + relay_.host + ":" +
                                   std::to_string(relay_.port));
                    finish(LinkEnd::Unreachable);
                } else if (event.data == 0) {  // ENet's own time-out
                    finish(LinkEnd::ConnectionLost);
                } else {
                    // The relay hung up without a message we saw: its code says why.
                    uint32_t code = event.data;
                    // Leave reasons are sent from 0x100 up and refusals below it: 0x102 becomes
                    // leave reason 2, while 3 is refusal 3.
                    finish(code >= 0x100 ? endForLeave(uint8_t(code - 0x100))
                                         : endForRefusal(uint8_t(code)));
                }
                break;
            case ENET_EVENT_TYPE_NONE:
                break;
        }
    }
    // Connecting lasts until the relay answers the room request, so this also catches a relay that
    // accepts the connection and then says nothing.
    if (state_ == LinkState::Connecting && steadyMs() > deadlineMs_) {
        eng::Log::warn("online: the relay did not answer in time");
        finish(LinkEnd::Unreachable);
    }
}

void EnetLink::onReceive(std::span<const uint8_t> packet) {
    std::optional<::net::RelayMessage> m = ::net::parseRelayMessage(packet);
    if (!m) return;  // not from a relay of ours: ignored, never believed
    switch (m->kind) {
        case ::net::RelayKind::Data:
            // Payloads dropped here are not counted as received.
            if (state_ != LinkState::Paired || inbox_.size() >= kInboxLimit) return;
            ++counters_.packetsReceived;
            counters_.bytesReceived += m->payload.size();
            inbox_.emplace_back(m->payload.begin(), m->payload.end());
            return;
        case ::net::RelayKind::RoomCreated:
            // Only a host still waiting for its room takes this; a repeat cannot replace the code
            // already shown.
            if (join_ || state_ != LinkState::Connecting) return;
            code_ = ::net::toString(m->code);
            state_ = LinkState::WaitingForGuest;
            eng::Log::info("online: the relay opened a room; waiting for a friend");
            return;
        case ::net::RelayKind::Joined:
        case ::net::RelayKind::PeerJoined:
            // A repeat changes nothing. A host may come here from WaitingForGuest, a guest from
            // Connecting.
            if (state_ == LinkState::Paired) return;
            state_ = LinkState::Paired;
            eng::Log::info("online: paired with a friend through the relay");
            return;
        case ::net::RelayKind::PeerLeft:
            eng::Log::info("online: the relay says " +
                           std::string(::net::toString(::net::LeaveReason(m->reason))));
            return finish(endForLeave(m->reason));
        case ::net::RelayKind::Refused:
            eng::Log::warn("online: the relay refused: " +
                           std::string(::net::toString(::net::Refusal(m->reason))));
            return finish(endForRefusal(m->reason));
    }
}

bool EnetLink::send(std::span<const uint8_t> payload, Delivery delivery) {
    if (state_ != LinkState::Paired || !peer_ || payload.size() > maxPayloadBytes()) return false;
    std::vector<uint8_t> bytes = ::net::dataMessage(payload);
    bool reliable = delivery == Delivery::Reliable;
    ENetPacket* p =
        enet_packet_create(bytes.data(), bytes.size(),
                           reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED);
    uint8_t channel = reliable ? ::net::kReliableChannel : ::net::kUnsequencedChannel;
    if (!p || enet_peer_send(peer_, channel, p) != 0) {
        if (p) enet_packet_destroy(p);
        return false;
    }
    // Sent now rather than at the next poll: a fixed step's inputs should not wait a frame.
    enet_host_flush(host_);
    // Counts the caller's payload without the kind byte, and only once ENet has accepted the
    // packet.
    ++counters_.packetsSent;
    counters_.bytesSent += payload.size();
    return true;
}

LinkCounters EnetLink::counters() const {
    LinkCounters c = counters_;
    if (host_) {
        c.wireBytesSent = host_->totalSentData;
        c.wireBytesReceived = host_->totalReceivedData;
    }
    return c;
}

// Works on a closed link too: payloads that arrived before the end stay readable.
bool EnetLink::receive(std::vector<uint8_t>& payload) {
    if (inbox_.empty()) return false;
    payload = std::move(inbox_.front());
    inbox_.pop_front();
    return true;
}

void EnetLink::close() {
    if (state_ == LinkState::Closed) return;
    // Without a connection there is nobody to say goodbye to; the destructor then just frees the
    // host.
    if (peer_ && connected_) startGoodbye();
    finish(LinkEnd::ClosedHere);
}

// Only records the end. The peer and host stay for the destructor, which still says goodbye if the
// relay's message closed a connected link.
void EnetLink::finish(LinkEnd end) {
    if (state_ == LinkState::Closed) return;
    state_ = LinkState::Closed;
    end_ = end;
}

}  // namespace plat::net
