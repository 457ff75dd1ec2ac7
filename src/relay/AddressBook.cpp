/*
 * Counts open connections and rations joins and rooms for each client address, in entries that
 * `connect` creates and `forgetIdle` removes. An entry stays at least until both its buckets are
 * full, so reconnecting does not restore a spent ration. Each non-null `connect` needs one
 * `disconnect`.
 */
#include "relay/AddressBook.hpp"

#include <iterator>

namespace relay {

AddressBook::Entry* AddressBook::connect(uint32_t address, uint64_t nowMs) {
    auto it = entries_.find(address);
    if (it == entries_.end()) {
        // The whole book is scanned only when it is full; an address already in it skips both
        // checks.
        if (entries_.size() >= limits_.maxTrackedAddresses) forgetIdle(nowMs);
        if (entries_.size() >= limits_.maxTrackedAddresses) return nullptr;
        Entry entry;
        // The bucket counts in seconds: 10 / 60.0 gives one join every 6 s after a burst of 5.
        entry.joins = TokenBucket(limits_.joinBurstPerAddress,
                                  limits_.joinsPerMinutePerAddress / 60.0, nowMs);
        entry.creates = TokenBucket(limits_.createBurstPerAddress,
                                    limits_.createsPerMinutePerAddress / 60.0, nowMs);
        it = entries_.emplace(address, entry).first;
    }
    ++it->second.connections;
    return &it->second;
}

void AddressBook::disconnect(uint32_t address) {
    auto it = entries_.find(address);
    if (it != entries_.end() && it->second.connections > 0) --it->second.connections;
}

AddressBook::Entry* AddressBook::find(uint32_t address) {
    auto it = entries_.find(address);
    return it == entries_.end() ? nullptr : &it->second;
}

void AddressBook::forgetIdle(uint64_t nowMs) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        bool idle = e.connections == 0 && e.joins.full(nowMs) && e.creates.full(nowMs);
        it = idle ? entries_.erase(it) : std::next(it);
    }
}

}  // namespace relay
