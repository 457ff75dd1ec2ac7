#pragma once
#include "engine/Log.hpp"

namespace hf::test {

// Keeps the log's lines off stderr for its lifetime; they are still kept for reading back.
class MutedLog {
  public:
    MutedLog() { eng::Log::setEchoToStderr(false); }
    ~MutedLog() { eng::Log::setEchoToStderr(true); }
    MutedLog(const MutedLog&) = delete;
    MutedLog& operator=(const MutedLog&) = delete;
};

}  // namespace hf::test
