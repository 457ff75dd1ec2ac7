#include "engine/Log.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "engine/PrivateFiles.hpp"

namespace eng {
namespace {

struct LogState {
    std::vector<std::string> lines;
    size_t mark = 0;
    std::FILE* file = nullptr;
    bool echo = true;
};

LogState& state() {
    static LogState s;
    return s;
}

void write(const char* level, std::string_view line) {
    LogState& s = state();
    s.lines.emplace_back(line);
    if (s.echo) std::fprintf(stderr, "[%s] %.*s\n", level, int(line.size()), line.data());
    if (s.file) {
        std::fprintf(s.file, "[%s] %.*s\n", level, int(line.size()), line.data());
        std::fflush(s.file);
    }
}

}  // namespace

void Log::info(std::string_view line) {
    write("info", line);
}
void Log::warn(std::string_view line) {
    write("warn", line);
}
void Log::error(std::string_view line) {
    write("error", line);
}

bool Log::openFile(const std::filesystem::path& file) {
    closeFile();
    // The player's alone, and not left open to a browser or any other program the game starts.
    int fd = openPrivateFile(file, O_WRONLY | O_APPEND | O_CREAT);
    state().file = fd >= 0 ? ::fdopen(fd, "a") : nullptr;
    if (fd >= 0 && !state().file) ::close(fd);
    return state().file != nullptr;
}

void Log::closeFile() {
    if (state().file) std::fclose(state().file);
    state().file = nullptr;
}

void Log::setEchoToStderr(bool echo) {
    state().echo = echo;
}

const std::vector<std::string>& Log::lines() {
    return state().lines;
}

bool Log::contains(std::string_view text) {
    for (const auto& l : state().lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

std::vector<std::string> Log::takeSinceMark() {
    LogState& s = state();
    std::vector<std::string> out(s.lines.begin() + long(s.mark), s.lines.end());
    s.mark = s.lines.size();
    return out;
}

void Log::clear() {
    state().lines.clear();
    state().mark = 0;
}

}  // namespace eng
