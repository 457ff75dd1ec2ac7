/*
 * Fills one room code's worth of random bytes from the kernel, or ends the process.
 */
#include "relay/SecureRandom.hpp"

#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace relay {

RoomTable::CodeBytes secureCodeBytes() {
    RoomTable::CodeBytes bytes{};
    size_t got = 0;
    // A short read keeps its bytes and the next call asks only for the rest.
    for (int attempt = 0; got < bytes.size() && attempt < 16; ++attempt) {
        ssize_t n = getrandom(bytes.data() + got, bytes.size() - got, 0);
        if (n > 0)
            got += size_t(n);
        else if (errno != EINTR)
            break;
    }
    if (got < bytes.size()) {
        std::fprintf(stderr, "hingefight-relay: the kernel gives no randomness; stopping\n");
        std::abort();
    }
    return bytes;
}

}  // namespace relay
