#pragma once
#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The game's diagnostic log: each line goes to SDL's log (stderr on a desktop, logcat on
// Android), to an optional file and to an in-memory history that tests and the automation script
// read back. The history keeps the latest kKeptLines only, so a game left running for days holds
// no more than that; the file keeps all.
class Log {
  public:
    static constexpr size_t kKeptLines = 10'000;

    static void info(std::string_view line);
    static void warn(std::string_view line);
    static void error(std::string_view line);

    // Opens (appending) the log file; lines written before this only reach SDL's log and memory.
    static bool openFile(const std::filesystem::path& file);
    static void closeFile();
    static void setEchoToStderr(bool echo);

    // The lines kept, without the level prefix, oldest first.
    static const std::deque<std::string>& lines();
    // Every line logged so far, kept or not: a place in the log to read on from with since().
    static size_t count();
    // The kept lines logged after the first `count` of them, oldest first.
    static std::vector<std::string> since(size_t count);
    static bool contains(std::string_view text);
    // Lines logged since the previous call (the automation script's `log` command); when more
    // came than the history keeps, a first line says how many are only in the file.
    static std::vector<std::string> takeSinceMark();
    static void clear();
};

}  // namespace eng
