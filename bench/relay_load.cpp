// relay_load: the relay's CPU and memory per room. Starts the hingefight-relay beside this
// program on the loopback, fills it with rooms whose two players each send a duel's traffic
// (50 packets of 61 bytes a second, unsequenced), and reads the relay's CPU time and resident
// memory from /proc for each room count, against the same relay with no rooms.
//
//   relay_load [--seconds S] [ROOMS...]      (default: 10 s at 0, 50, 200 and 450 rooms)
//
// RELAY_LOG=FILE keeps the relay's log (a line of counters every 5 s) in FILE. "pkts lost" is
// what the clients sent less what came back to them, the last tick's packets in flight included.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.hpp"
#include "platform/net/EnetLink.hpp"

namespace {

using Clock = std::chrono::steady_clock;

uint16_t freePort() {
    int s = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s);
    return ntohs(a.sin_port);
}

struct ProcessUse {
    double cpuSeconds = 0;
    long rssKb = 0;
};

ProcessUse use(pid_t pid) {
    ProcessUse u;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    unsigned long utime = 0, stime = 0;
    for (int k = 1; stat >> field && k <= 15; ++k) {
        if (k == 14) utime = std::stoul(field);
        if (k == 15) stime = std::stoul(field);
    }
    u.cpuSeconds = double(utime + stime) / double(sysconf(_SC_CLK_TCK));
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) u.rssKb = std::atol(line.c_str() + 6);
    return u;
}

pid_t startRelay(const std::filesystem::path& binary, uint16_t port, int rooms) {
    pid_t pid = fork();
    if (pid == 0) {
        int null = ::open(std::getenv("RELAY_LOG") ? std::getenv("RELAY_LOG") : "/dev/null",
                          O_WRONLY | O_CREAT | O_APPEND, 0644);
        ::dup2(null, STDERR_FILENO);
        std::string p = std::to_string(port), r = std::to_string(std::max(rooms, 1));
        // Each test room comes from the loopback, so the per-address rations are opened up.
        execl(binary.c_str(), binary.c_str(), "--listen", "127.0.0.1", "--port", p.c_str(),
              "--max-rooms", r.c_str(), "--max-peers-per-address", "4095", "--creates-per-minute",
              "6000", "--create-burst", "10000", "--joins-per-minute", "6000", "--join-burst",
              "10000", "--joins-per-second-overall", "100000", "--stats-seconds", "5", nullptr);
        _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return pid;
}

// Opens `rooms` rooms with two players each; false when the relay did not pair them in time.
bool openRooms(const plat::net::RelayAddress& relay, int rooms,
               std::vector<std::unique_ptr<plat::net::EnetLink>>& links) {
    for (int k = 0; k < rooms; ++k) {
        auto host = plat::net::EnetLink::hostRoom(relay);
        for (int t = 0; t < 2000 && host->roomCode().empty(); ++t) {
            host->poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        auto code = net::parseRoomCode(host->roomCode());
        if (!code) return false;
        links.push_back(std::move(host));
        links.push_back(plat::net::EnetLink::joinRoom(relay, *code));
    }
    for (int t = 0; t < 5000; ++t) {
        bool all = true;
        for (auto& l : links) {
            l->poll();
            all = all && l->state() == plat::net::LinkState::Paired;
        }
        if (all) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 10;
    std::vector<int> counts;
    for (int k = 1; k < argc; ++k) {
        std::string a = argv[k];
        if (a == "--seconds" && k + 1 < argc)
            seconds = std::atof(argv[++k]);
        else
            counts.push_back(std::atoi(a.c_str()));
    }
    if (counts.empty()) counts = {0, 50, 200, 450};
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    eng::Log::setEchoToStderr(false);
    std::filesystem::path relayBinary =
        std::filesystem::canonical("/proc/self/exe").parent_path() / "hingefight-relay";
    std::printf("%6s %10s %12s %10s %14s %12s %12s\n", "rooms", "cpu %", "cpu %/room", "rss kB",
                "rss kB/room", "pkts/s in", "pkts lost");
    ProcessUse idle{};
    for (int rooms : counts) {
        uint16_t port = freePort();
        pid_t relay = startRelay(relayBinary, port, rooms);
        std::vector<std::unique_ptr<plat::net::EnetLink>> links;
        if (!openRooms({"127.0.0.1", port}, rooms, links)) {
            std::printf("%6d   the relay did not pair every room\n", rooms);
            kill(relay, SIGTERM);
            waitpid(relay, nullptr, 0);
            return 1;
        }
        std::vector<uint8_t> payload(61, 0x5A);  // an input packet's size
        ProcessUse before = use(relay);
        Clock::time_point start = Clock::now(), tick = start;
        uint64_t sent = 0, received = 0;
        std::vector<uint8_t> in;
        while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
            for (auto& l : links) {
                l->send(payload, plat::net::Delivery::Unsequenced);
                l->poll();
                while (l->receive(in)) ++received;
            }
            sent += links.size();
            tick += std::chrono::milliseconds(20);
            std::this_thread::sleep_until(tick);
        }
        double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        ProcessUse after = use(relay);
        double cpu = 100.0 * (after.cpuSeconds - before.cpuSeconds) / elapsed;
        if (rooms == 0) idle = after;
        std::printf("%6d %10.2f %12.4f %10ld %14.1f %12.0f %12llu\n", rooms, cpu,
                    rooms ? cpu / rooms : 0.0, after.rssKb,
                    rooms ? double(after.rssKb - idle.rssKb) / rooms : 0.0, sent / elapsed,
                    static_cast<unsigned long long>(sent > received ? sent - received : 0));
        links.clear();
        kill(relay, SIGTERM);
        waitpid(relay, nullptr, 0);
    }
    return 0;
}
