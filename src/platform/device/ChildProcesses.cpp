/*
 * Forks one child per job, each with its own pipe, and gathers what they send. The parent starts
 * them all first, then drains and reaps them in order; a child whose pipe is full blocks until its
 * turn comes.
 */
#include "platform/device/ChildProcesses.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix/Descriptors.hpp"

namespace plat::device {
namespace {

std::string readAll(int fd) {
    std::string out;
    char buf[4096];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        // Zero arrives only once every write end is closed, so the parent must close its own copy
        // after the fork.
        if (n <= 0) return out;
        out.append(buf, size_t(n));
    }
}

}  // namespace

std::optional<std::vector<std::string>> runInChildProcesses(
    int jobs, const std::function<void(int job, const SendBytes& send)>& job) {
    struct Child {
        pid_t pid;
        int fd;
    };
    std::vector<Child> children;
    bool started = true;
    for (int j = 0; j < jobs && started; ++j) {
        int fd[2];
        if (::pipe(fd) != 0) {
            started = false;
            break;
        }
        pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fd[0]);
            bool sent = true;
            job(j, [&](std::string_view bytes) {
                // After one failed write, sent stays false: later sends are skipped and the child
                // exits with 1.
                return sent = sent && posix::writeAll(fd[1], bytes);
            });
            ::_exit(sent ? 0 : 1);
        }
        ::close(fd[1]);
        if (pid < 0) {
            ::close(fd[0]);
            started = false;
            break;
        }
        children.push_back({pid, fd[0]});
    }
    // Every child started is read to its end and waited for, even when a later one failed.
    std::vector<std::string> out;
    bool allWell = started;
    for (const Child& c : children) {
        out.push_back(readAll(c.fd));
        ::close(c.fd);
        int status = 0;
        while (::waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
        }
        // A child killed by a signal fails WIFEXITED, so its partial output is never returned as a
        // result.
        allWell = allWell && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    if (!allWell) return std::nullopt;
    return out;
}

}  // namespace plat::device
