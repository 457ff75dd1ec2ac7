#include "platform/posix/PosixSystem.hpp"

#include <memory>

#include "platform/posix/PosixFiles.hpp"
#include "platform/posix/PosixThreads.hpp"

namespace plat::posix {

void usePosixSystem() {
    eng::setLocalFiles(std::make_shared<PosixFiles>());
    eng::setWorkerThreads(std::make_shared<PosixThreads>());
}

}  // namespace plat::posix
