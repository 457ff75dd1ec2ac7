// hingefight-relay: pairs two players by a room code and passes their packets between them.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "relay/RelayServer.hpp"

#ifndef HF_VERSION
#define HF_VERSION "dev"
#endif

namespace {

// Shared by the signal handler and run(), which is how a signal ends the server. The handler does
// nothing but store to it, since little else is allowed inside one.
std::atomic<bool> stopping{false};

void onSignal(int) {
    stopping.store(true);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    relay::ParsedRelayOptions parsed = relay::parseRelayOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "hingefight-relay: %s (see --help)\n", parsed.error.c_str());
        // Exit code 2 means the arguments were refused; 1, below, means the server could not be
        // opened.
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(relay::relayUsage().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::printf("hingefight-relay %s\n", HF_VERSION);
        return 0;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // Writing to a pipe whose reader has gone then returns an error instead of killing the relay.
    std::signal(SIGPIPE, SIG_IGN);
    relay::RelayLog log;
    std::string error;
    std::unique_ptr<relay::RelayServer> server =
        relay::RelayServer::open(parsed.options, log, error);
    if (!server) {
        log.warn(error);
        return 1;
    }
    server->run(stopping);
    return 0;
}
