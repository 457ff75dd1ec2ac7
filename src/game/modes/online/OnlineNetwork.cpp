/*
 * Asks the platform for its current reachability; every state but NotReachable counts as online.
 */
#include "game/modes/online/OnlineNetwork.hpp"

#include "platform/device/Reachability.hpp"

namespace hf {

bool deviceOnline() {
    return plat::device::networkReachability().current() !=
           plat::device::Reachability::NotReachable;
}

}  // namespace hf
