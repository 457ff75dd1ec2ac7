/*
 * One thread relays datagrams both ways between two sockets: the front one, whose port the client
 * is given, and the back one, connected to the server. It remembers where the client's latest
 * datagram came from and sends the server's replies there. The test's thread shares only atomics
 * with it: the stop flag, the count still to drop and the count dropped.
 */
#pragma once
// A UDP forwarder on 127.0.0.1 between one client and a server on the loopback, which can drop
// the client's next datagrams on request: a lost packet on demand, for tests of what a link
// does about one. Only the loopback address is ever used; its thread stops with the test.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace hf::test {

class LossyUdpProxy {
  public:
    explicit LossyUdpProxy(uint16_t serverPort) {
        front_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        back_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a = loopback(0);
        ::bind(front_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(front_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        // Connecting fixes the peer, so send needs no address and recv takes datagrams from this
        // server alone.
        sockaddr_in server = loopback(serverPort);
        ::connect(back_, reinterpret_cast<sockaddr*>(&server), sizeof server);
        thread_ = std::thread([this] { loop(); });
    }
    ~LossyUdpProxy() {
        // The loop sees the flag within about 10 ms, its poll timeout; joining before closing
        // keeps it from polling closed descriptors.
        stop_ = true;
        thread_.join();
        ::close(front_);
        ::close(back_);
    }
    LossyUdpProxy(const LossyUdpProxy&) = delete;
    LossyUdpProxy& operator=(const LossyUdpProxy&) = delete;

    uint16_t port() const { return port_; }
    // Replaces any count still pending instead of adding to it. After dropFromClient(2) the next
    // two non-empty datagrams raise dropped() by 2 and the third goes through; replies are
    // unaffected.
    void dropFromClient(int datagrams) { toDrop_ = datagrams; }
    int dropped() const { return dropped_; }

  private:
    static sockaddr_in loopback(uint16_t port) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port);
        return a;
    }
    void loop() {
        char buffer[2048];
        sockaddr_in client{};
        // Zero means no client has been heard yet, so there is no address to reply to.
        socklen_t clientLen = 0;
        while (!stop_) {
            pollfd p[2] = {{front_, POLLIN, 0}, {back_, POLLIN, 0}};
            if (::poll(p, 2, 10) <= 0) continue;
            if (p[0].revents & POLLIN) {
                clientLen = sizeof client;
                ssize_t n = ::recvfrom(front_, buffer, sizeof buffer, 0,
                                       reinterpret_cast<sockaddr*>(&client), &clientLen);
                // A dropped datagram has still updated the client's address above.
                if (n > 0 && toDrop_ > 0) {
                    --toDrop_;
                    ++dropped_;
                } else if (n > 0) {
                    ::send(back_, buffer, size_t(n), 0);
                }
            }
            if ((p[1].revents & POLLIN) && clientLen) {
                ssize_t n = ::recv(back_, buffer, sizeof buffer, 0);
                if (n > 0)
                    ::sendto(front_, buffer, size_t(n), 0, reinterpret_cast<sockaddr*>(&client),
                             clientLen);
            }
        }
    }
    int front_ = -1, back_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> toDrop_{0}, dropped_{0};
    std::thread thread_;
};

}  // namespace hf::test
