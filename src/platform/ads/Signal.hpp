#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace plat::ads {

// Keeps one handler attached to a Signal; the handler is detached when the connection is
// destroyed, so a listener that goes away can never be called back through a dangling pointer.
class Connection {
  public:
    Connection() = default;
    explicit Connection(std::function<void()> detach) : detach_(std::move(detach)) {}
    Connection(Connection&& o) noexcept : detach_(std::exchange(o.detach_, {})) {}
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            disconnect();
            detach_ = std::exchange(o.detach_, {});
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    void disconnect() {
        if (auto detach = std::exchange(detach_, {})) detach();
    }

  private:
    std::function<void()> detach_;
};

// An event of an ad object: handlers run in the order they were attached. A handler may attach
// or detach handlers while the event runs; a detached one is not called any more.
template <class... Args>
class Signal {
  public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Connection connect(Handler handler) {
        const uint64_t id = nextId_++;
        slots_->push_back({id, std::move(handler)});
        std::weak_ptr<Slots> weak = slots_;
        return Connection([weak, id] {
            if (auto slots = weak.lock())
                std::erase_if(*slots, [id](const Slot& s) { return s.id == id; });
        });
    }

    void emit(Args... args) const {
        const Slots snapshot = *slots_;  // the list may change while the handlers run
        for (const Slot& slot : snapshot)
            if (attached(slot.id)) slot.handler(args...);
    }

    size_t size() const { return slots_->size(); }

  private:
    struct Slot {
        uint64_t id;
        Handler handler;
    };
    using Slots = std::vector<Slot>;

    bool attached(uint64_t id) const {
        return std::any_of(slots_->begin(), slots_->end(),
                           [id](const Slot& s) { return s.id == id; });
    }

    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
    uint64_t nextId_ = 1;
};

}  // namespace plat::ads
