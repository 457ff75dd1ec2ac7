#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace plat::ads {

// Hands ad events over to the game's main thread. A service posts from wherever its events
// arise (its own call, a timer, a network thread of a real SDK); the frame loop drains the queue,
// so every handler runs on the main thread, between script hooks, and never inside the call that
// caused it.
class EventQueue {
  public:
    using Event = std::function<void()>;

    // Safe from any thread.
    void post(Event event);
    // Main thread only. Runs the events posted so far, oldest first; events posted while they run
    // wait for the next drain, so a handler that causes another event cannot loop forever.
    // Returns how many ran.
    size_t drain();
    bool empty() const;

  private:
    mutable std::mutex mutex_;
    std::vector<Event> events_;
};

}  // namespace plat::ads
