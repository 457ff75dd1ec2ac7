#pragma once
// A small HTTP/1.0 server on 127.0.0.1, for tests of code that fetches: it listens on a port the
// system picks, answers each path with the reply set for it, and stops (closing every
// connection, also one that was never finished) when the test ends. One thread accepts, one
// thread serves each connection. Nothing but the loopback address is ever used.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hf::test {

struct HttpReply {
    int status = 200;
    std::string body;
    std::string headers;      // extra header lines, each ending in "\r\n"
    size_t streamBytes = 0;   // when set: claim this length and send zeros until refused
    bool claimLength = true;  // with streamBytes: send a Content-Length header
    bool neverEnds = false;   // send the headers and a few bytes, then nothing, ever
};

class LocalHttpServer {
  public:
    LocalHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        acceptor_ = std::thread([this] { acceptLoop(); });
    }
    ~LocalHttpServer() {
        stopping_ = true;
        acceptor_.join();
        std::vector<std::thread> workers;
        {
            std::lock_guard lock(mutex_);
            workers.swap(workers_);
        }
        for (auto& t : workers) t.join();
        ::close(listener_);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void route(const std::string& path, HttpReply reply) {
        std::lock_guard lock(mutex_);
        routes_[path] = std::move(reply);
    }
    int requests() const { return requests_.load(); }

  private:
    void acceptLoop() {
        while (!stopping_) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            std::lock_guard lock(mutex_);
            workers_.emplace_back([this, client] { serve(client); });
        }
    }

    // Waits for the socket to take more, giving up when the server stops.
    bool sendAll(int fd, const char* data, size_t n) {
        while (n > 0 && !stopping_) {
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            ssize_t sent = ::send(fd, data, n, MSG_NOSIGNAL);
            if (sent <= 0) return false;
            data += sent;
            n -= size_t(sent);
        }
        return n == 0;
    }

    std::string readRequest(int fd) {
        std::string request;
        char buffer[2048];
        while (!stopping_ && request.find("\r\n\r\n") == std::string::npos &&
               request.size() < 16384) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            request.append(buffer, size_t(got));
        }
        return request;
    }

    void serve(int fd) {
        std::string request = readRequest(fd);
        ++requests_;
        std::string path = request.substr(4, request.find(' ', 4) - 4);
        HttpReply reply{.status = 404, .body = "not here"};
        {
            std::lock_guard lock(mutex_);
            if (auto it = routes_.find(path); it != routes_.end()) reply = it->second;
        }
        std::string head = "HTTP/1.0 " + std::to_string(reply.status) + " X\r\n" + reply.headers;
        if (reply.streamBytes == 0 && !reply.neverEnds)
            head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
        if (reply.streamBytes && reply.claimLength)
            head += "Content-Length: " + std::to_string(reply.streamBytes) + "\r\n";
        head += "\r\n";
        bool ok = sendAll(fd, head.data(), head.size());
        if (ok && reply.neverEnds) {
            sendAll(fd, "abc", 3);
            while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } else if (ok && reply.streamBytes) {
            const std::string zeros(64 * 1024, '\0');
            for (size_t left = reply.streamBytes; ok && left > 0;) {
                size_t n = std::min(left, zeros.size());
                ok = sendAll(fd, zeros.data(), n);
                left -= n;
            }
        } else if (ok) {
            sendAll(fd, reply.body.data(), reply.body.size());
        }
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::thread> workers_;
    std::map<std::string, HttpReply> routes_;
};

}  // namespace hf::test
