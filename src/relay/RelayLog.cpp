/*
 * Writes each line to stderr under a UTC time stamp, as the sink used when no other is given.
 */
#include "relay/RelayLog.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace relay {

RelayLog::RelayLog()
    : sink_([](LogLevel level, std::string_view line) {
          auto now = std::chrono::system_clock::now();
          std::time_t seconds = std::chrono::system_clock::to_time_t(now);
          std::tm utc{};
          gmtime_r(&seconds, &utc);
          char stamp[32];
          std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
          // The view need not end in a zero byte, so its length goes along as the precision.
          std::fprintf(stderr, "%s %s %.*s\n", stamp, level == LogLevel::Warn ? "warn" : "info",
                       int(line.size()), line.data());
          std::fflush(stderr);
      }) {}

}  // namespace relay
