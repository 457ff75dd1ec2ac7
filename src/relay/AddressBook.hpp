#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "relay/RelayLimits.hpp"
#include "relay/TokenBucket.hpp"

namespace relay {

// What the relay remembers per client address: its open connections and its rations of joins
// and rooms. Bounded: an address with no connection whose rations are full again is forgotten,
// and when the book is still full a new address is turned away rather than let it grow.
class AddressBook {
  public:
    struct Entry {
        size_t connections = 0;
        TokenBucket joins, creates;
    };

    explicit AddressBook(const RelayLimits& limits) : limits_(limits) {}

    // The entry for a new connection from `address`, or null when the book is full.
    Entry* connect(uint32_t address, uint64_t nowMs);
    void disconnect(uint32_t address);
    Entry* find(uint32_t address);
    void forgetIdle(uint64_t nowMs);
    size_t size() const { return entries_.size(); }

  private:
    const RelayLimits& limits_;
    std::unordered_map<uint32_t, Entry> entries_;
};

}  // namespace relay
