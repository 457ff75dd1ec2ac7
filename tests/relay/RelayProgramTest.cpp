/*
 * Runs the relay program through the shell and judges it from outside, by its exit code and what
 * it writes to standard error. runRelay does the starting, the optional stopping and the
 * collecting; the tests pass it switches and compare the result.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace relay::test {
namespace {

namespace fs = std::filesystem;

struct RelayRun {
    int exitCode = -1;
    std::string err;
};

// The installed program as an operator starts it, stopped by SIGTERM after `seconds`.
RelayRun runRelay(const std::string& args, double seconds = 0) {
    fs::path err = fs::temp_directory_path() / ("hf-relay-" + std::to_string(::getpid()) + ".err");
    // --preserve-status makes timeout return the relay's own exit code instead of 124, so a 0
    // shows that it ended in order on SIGTERM. Without seconds the call waits until the program
    // ends by itself.
    std::string prefix =
        seconds > 0 ? "timeout --preserve-status -s TERM " + std::to_string(seconds) + " " : "";
    std::string cmd = prefix + "'" HF_RELAY_BINARY "' " + args + " >/dev/null 2>'" + err.string() +
                      "' </dev/null";
    int status = std::system(cmd.c_str());
    RelayRun r;
    // system returns a wait status, which has to be decoded; an end by signal gives -1 and matches
    // no expected code.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(err);
    std::stringstream s;
    s << in.rdbuf();
    r.err = s.str();
    fs::remove(err);
    return r;
}

TEST(RelayProgram, RefusesASwitchItCannotTakeWithExitCode2) {
    struct Row {
        const char* args;
        const char* says;
    };
    const Row rows[] = {
        {"--listen localhost", "--listen takes an IPv4 address"},
        {"--listen 300.1.2.3", "--listen takes an IPv4 address"},
        {"--port 70000", "--port takes a whole number from 0 to 65535"},
        {"--max-rooms 0", "--max-rooms takes a whole number from 1"},
        {"--room-idle-seconds nan", "--room-idle-seconds takes a number"},
        {"--packets-per-second", "--packets-per-second needs a value"},
        {"--open-sesame 1", "unknown switch --open-sesame"},
    };
    for (const Row& row : rows) {
        RelayRun r = runRelay(row.args);
        EXPECT_EQ(r.exitCode, 2) << row.args;
        EXPECT_NE(r.err.find(row.says), std::string::npos) << row.args << ": " << r.err;
    }
}

TEST(RelayProgram, ListensOnTheLoopbackByDefaultAndStopsCleanlyOnSigterm) {
    // Port 0 lets the system pick a free port, so the expected line stops at the colon.
    RelayRun r = runRelay("--port 0", 0.5);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("info listening on 127.0.0.1:"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("info stopped"), std::string::npos) << r.err;
    EXPECT_EQ(runRelay("--version").exitCode, 0);
}

}  // namespace
}  // namespace relay::test
