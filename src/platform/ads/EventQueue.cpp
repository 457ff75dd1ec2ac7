/*
 * Keeps posted callbacks in a mutex-guarded vector; drain swaps the whole batch out before running
 * it, so a handler can post again without deadlock or disturbing the loop.
 */
#include "platform/ads/EventQueue.hpp"

namespace plat::ads {

void EventQueue::post(Event event) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
}

size_t EventQueue::drain() {
    std::vector<Event> due;
    {
        std::lock_guard lock(mutex_);
        due.swap(events_);
    }
    // Handlers run unlocked: they post further events.
    for (Event& event : due) event();
    return due.size();
}

bool EventQueue::empty() const {
    std::lock_guard lock(mutex_);
    return events_.empty();
}

}  // namespace plat::ads
