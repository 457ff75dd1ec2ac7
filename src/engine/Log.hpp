#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The game's diagnostic log: each line goes to SDL's log (stderr on a desktop, logcat on
// Android), to an optional file and to an in-memory history that tests and the automation script
// read back.
class Log {
  public:
    static void info(std::string_view line);
    static void warn(std::string_view line);
    static void error(std::string_view line);

    // Opens (appending) the log file; lines written before this only reach SDL's log and memory.
    static bool openFile(const std::filesystem::path& file);
    static void closeFile();
    static void setEchoToStderr(bool echo);

    // Every line logged so far, without the level prefix, oldest first.
    static const std::vector<std::string>& lines();
    static bool contains(std::string_view text);
    // Lines logged since the previous call (the automation script's `log` command).
    static std::vector<std::string> takeSinceMark();
    static void clear();
};

}  // namespace eng
