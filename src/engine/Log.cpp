#include "engine/Log.hpp"

#include <SDL_log.h>

#include <cstdio>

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

void write(const char* level, SDL_LogPriority priority, std::string_view line) {
    LogState& s = state();
    s.lines.emplace_back(line);
    // SDL's log is stderr on a desktop and the system log on a phone (logcat on Android), where
    // nobody reads stderr; it is the one echo, so a desktop never prints a line twice.
    if (s.echo)
        SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority, "%s", s.lines.back().c_str());
    if (s.file) {
        std::fprintf(s.file, "[%s] %.*s\n", level, int(line.size()), line.data());
        std::fflush(s.file);
    }
}

}  // namespace

void Log::info(std::string_view line) {
    write("info", SDL_LOG_PRIORITY_INFO, line);
}
void Log::warn(std::string_view line) {
    write("warn", SDL_LOG_PRIORITY_WARN, line);
}
void Log::error(std::string_view line) {
    write("error", SDL_LOG_PRIORITY_ERROR, line);
}

bool Log::openFile(const std::filesystem::path& file) {
    closeFile();
    state().file = std::fopen(file.c_str(), "a");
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
