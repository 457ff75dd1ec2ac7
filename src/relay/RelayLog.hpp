#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace relay {

enum class LogLevel { Info, Warn };

// The relay's log: one line per event, to stderr (which a service manager keeps) unless a test
// or the fuzzer sets another sink. Nothing a client sent is ever written into a line but numbers
// and the addresses ENet reports.
class RelayLog {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    RelayLog();  // stderr, each line stamped with the UTC time
    explicit RelayLog(Sink sink) : sink_(std::move(sink)) {}

    void info(std::string_view line) const { sink_(LogLevel::Info, line); }
    void warn(std::string_view line) const { sink_(LogLevel::Warn, line); }

  private:
    Sink sink_;
};

}  // namespace relay
