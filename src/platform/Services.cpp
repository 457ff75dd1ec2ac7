#include "platform/Services.hpp"

#include <utility>

namespace plat {

Services& services() {
    static Services slots;
    return slots;
}

void resetServices() {
    // The old services go only once every slot is empty: a service whose teardown asks for
    // another (a client joining its workers logs, say) must not find one half reset.
    Services old = std::exchange(services(), Services{});
}

}  // namespace plat
