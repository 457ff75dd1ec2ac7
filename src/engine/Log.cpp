#include "engine/Log.hpp"

#include <SDL_log.h>

#include <algorithm>
#include <cstdio>

#include "engine/files/LocalFiles.hpp"

namespace eng {
namespace {

struct LogState {
    std::deque<std::string> lines;
    size_t logged = 0;  // ever, kept or not; lines.front() is line number logged - lines.size()
    size_t mark = 0;    // of takeSinceMark, counted like `logged`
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
    if (s.lines.size() > Log::kKeptLines) s.lines.pop_front();
    ++s.logged;
    // SDL's log is stderr on a desktop and the system log on a phone (logcat on Android), where
    // nobody reads stderr; it is the one echo, so a desktop never prints a line twice.
    if (s.echo)
        SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority, "%s", s.lines.back().c_str());
    if (s.file) {
        std::fprintf(s.file, "[%s] %.*s\n", level, int(line.size()), line.data());
        std::fflush(s.file);
    }
}

size_t firstKept() {
    return state().logged - state().lines.size();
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
    // The player's alone, and not left open to a browser or any other program the game starts.
    state().file = localFiles()->appendPrivate(file);
    return state().file != nullptr;
}

void Log::closeFile() {
    if (state().file) std::fclose(state().file);
    state().file = nullptr;
}

void Log::setEchoToStderr(bool echo) {
    state().echo = echo;
}

const std::deque<std::string>& Log::lines() {
    return state().lines;
}

size_t Log::count() {
    return state().logged;
}

std::vector<std::string> Log::since(size_t count) {
    const auto& lines = state().lines;
    const size_t skip = std::min(count - std::min(count, firstKept()), lines.size());
    return {lines.begin() + long(skip), lines.end()};
}

bool Log::contains(std::string_view text) {
    for (const auto& l : state().lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

std::vector<std::string> Log::takeSinceMark() {
    LogState& s = state();
    std::vector<std::string> out = since(s.mark);
    if (s.mark < firstKept()) {
        // Built by appending: GCC 12 warns wrongly (-Wrestrict) about a literal + string at -O2.
        std::string missed(1, '(');
        missed.append(std::to_string(firstKept() - s.mark))
            .append(" earlier lines are only in the log file)");
        out.insert(out.begin(), std::move(missed));
    }
    s.mark = s.logged;
    return out;
}

void Log::clear() {
    state().lines.clear();
    state().mark = state().logged;
}

}  // namespace eng
