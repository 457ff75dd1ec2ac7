/*
 * Appends time-stamped event lines to a file and gives access to the installed analytics service.
 * Both events go through append, which opens and closes the file each time, so no descriptor stays
 * open between events. Only screen views ask for consent first.
 */
#include "platform/analytics/Analytics.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <ctime>

#include "engine/Log.hpp"
#include "platform/Services.hpp"
#include "platform/posix/Descriptors.hpp"

namespace plat::analytics {
namespace {

// A screen name is the game's own, but a line of the file must stay one line.
std::string oneLine(std::string_view text) {
    std::string out;
    // The unsigned type keeps bytes from 0x80 up from comparing below 0x20, so UTF-8 letters pass
    // unchanged while a newline becomes a space.
    for (unsigned char c : text.substr(0, 120)) out += c < 0x20 || c == 0x7F ? ' ' : char(c);
    return out;
}

}  // namespace

FileAnalytics::FileAnalytics(std::filesystem::path file, Consent consented, Now now)
    : file_(std::move(file)), consented_(std::move(consented)), now_(std::move(now)) {}

void FileAnalytics::startSession() {
    append("session-start");
}

void FileAnalytics::reportScreenView(std::string_view screen) {
    // An empty consent function counts as a refusal.
    if (!consented_ || !consented_()) return;
    append("screen-view " + oneLine(screen));
}

void FileAnalytics::append(const std::string& event) {
    const int fd = posix::openPrivateFile(file_, O_WRONLY | O_APPEND | O_CREAT);
    bool written = fd >= 0 && posix::writeAll(fd, now_() + ' ' + event + '\n');
    // A failed close counts as a lost event too, since a write error may surface only there.
    if (fd >= 0 && ::close(fd) != 0) written = false;
    if (!written && !failed_) {
        eng::Log::warn("Analytics: cannot write to '" + file_.string() + "'; events are dropped");
        failed_ = true;
    }
}

std::string FileAnalytics::utcTimeStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

void setAnalytics(std::shared_ptr<Analytics> service) {
    services().analytics.install(std::move(service));
}

Analytics& analytics() {
    return services().analytics.orDefault<NoAnalytics>();
}

}  // namespace plat::analytics
