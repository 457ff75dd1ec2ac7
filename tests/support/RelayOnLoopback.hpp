#pragma once
// The real relay on 127.0.0.1 at a port the system picks, served on a thread of its own for the
// length of a test. Only the loopback address is ever used.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/EnetLink.hpp"
#include "relay/RelayServer.hpp"

namespace hf::test {

class RelayOnLoopback {
  public:
    explicit RelayOnLoopback(relay::RelayLimits limits = {}) {
        relay::RelayOptions options;
        options.address = "127.0.0.1";
        options.port = 0;
        options.limits = limits;
        std::string error;
        server_ = relay::RelayServer::open(options, log_, error);
        if (server_) thread_ = std::thread([this] { server_->run(stop_); });
    }
    ~RelayOnLoopback() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        server_.reset();
    }
    RelayOnLoopback(const RelayOnLoopback&) = delete;
    RelayOnLoopback& operator=(const RelayOnLoopback&) = delete;

    bool running() const { return server_ != nullptr; }
    plat::net::RelayAddress address() const {
        return {"127.0.0.1", server_ ? server_->port() : uint16_t(0)};
    }
    bool logged(const std::string& text) {
        std::lock_guard lock(mutex_);
        for (const std::string& l : lines_)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

  private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    relay::RelayLog log_{[this](relay::LogLevel, std::string_view line) {
        std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
    }};
    std::atomic<bool> stop_{false};
    std::unique_ptr<relay::RelayServer> server_;
    std::thread thread_;
};

// Polls the links every millisecond until `done` holds or `ms` pass; true when it held.
template <class Done>
bool pollUntil(std::initializer_list<plat::net::PeerLink*> links, Done done, int ms = 3000) {
    for (int k = 0; k < ms; ++k) {
        for (plat::net::PeerLink* l : links) l->poll();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace hf::test
