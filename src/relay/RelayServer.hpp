#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "relay/Outbox.hpp"
#include "relay/RelayLog.hpp"
#include "relay/RelayOptions.hpp"
#include "relay/RoomTable.hpp"

struct _ENetHost;

namespace relay {

// The relay on the network: one ENet host on the address it was given, feeding the room table
// with what arrives and carrying out what the table decides. Single-threaded; the table's rules
// are all in RoomTable.
class RelayServer {
  public:
    // Null, with `error` set, when ENet cannot start or the address cannot be bound.
    static std::unique_ptr<RelayServer> open(const RelayOptions& options, const RelayLog& log,
                                             std::string& error);
    ~RelayServer();  // closes every room, telling its players, then lets go of the socket
    RelayServer(const RelayServer&) = delete;
    RelayServer& operator=(const RelayServer&) = delete;

    uint16_t port() const { return port_; }
    // Serves until `stop` is raised, waking at least every 50 ms to look at it.
    void run(const std::atomic<bool>& stop);
    // Handles what arrives within `waitMs`, then runs the table's time limits.
    void serviceOnce(uint32_t waitMs);
    const RoomTable& table() const { return table_; }

  private:
    RelayServer(const RelayOptions& options, const RelayLog& log, _ENetHost* host);
    void apply(Outbox& out);
    void logStats(uint64_t nowMs);

    RelayOptions options_;
    const RelayLog& log_;
    _ENetHost* host_;
    uint16_t port_ = 0;
    RoomTable table_;
    Outbox outbox_;
    uint64_t nextExpireMs_ = 0, nextStatsMs_ = 0;
    RelayCounters lastStats_;
};

}  // namespace relay
