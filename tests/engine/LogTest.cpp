/*
 * Checks how the process-wide log history forgets old lines while positions in it stay meaningful.
 * Log::count() numbers lines over the whole run, since() reads from such a number, and
 * takeSinceMark() reads from a mark that it moves forward itself.
 */
#include "engine/Log.hpp"

#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

// The log is static and carries lines over from earlier tests, so the history is emptied and the
// read mark brought up to now before each test.
struct QuietLog {
    QuietLog() {
        Log::setEchoToStderr(false);
        Log::clear();
        Log::takeSinceMark();
    }
    ~QuietLog() { Log::setEchoToStderr(true); }
};

// Past its size the history drops its oldest lines, while a place taken before still reads on
// from where it can, and the automation's reading says how much it missed.
TEST(Log, TheHistoryKeepsTheLatestLinesAndPlacesInItStillRead) {
    QuietLog quiet;
    // The count is not reset between tests, so later expectations are relative to this value.
    const size_t start = Log::count();
    Log::info("first");
    const size_t afterFirst = Log::count();
    const size_t extra = 5;
    for (size_t i = 0; i < Log::kKeptLines + extra; ++i) Log::warn("line " + std::to_string(i));

    EXPECT_EQ(Log::count(), start + 1 + Log::kKeptLines + extra);
    ASSERT_EQ(Log::lines().size(), Log::kKeptLines);
    EXPECT_EQ(Log::lines().front(), "line " + std::to_string(extra));
    EXPECT_EQ(Log::lines().back(), "line " + std::to_string(Log::kKeptLines + extra - 1));
    EXPECT_FALSE(Log::contains("first"));

    EXPECT_EQ(Log::since(afterFirst).size(), Log::kKeptLines) << "what is kept of it";
    const size_t nearEnd = Log::count() - 2;
    Log::error("last");
    EXPECT_EQ(
        Log::since(nearEnd),
        (std::vector<std::string>{"line " + std::to_string(Log::kKeptLines + extra - 2),
                                  "line " + std::to_string(Log::kKeptLines + extra - 1), "last"}));
    EXPECT_TRUE(Log::since(Log::count()).empty());

    std::vector<std::string> read = Log::takeSinceMark();
    ASSERT_EQ(read.size(), Log::kKeptLines + 1);
    // In all kKeptLines + 7 lines followed the mark, "first" and "last" included, so 7 were
    // missed. The notice takes one extra place at the front.
    EXPECT_EQ(read.front(), "(7 earlier lines are only in the log file)");
    EXPECT_EQ(read.back(), "last");
    Log::info("after");
    EXPECT_EQ(Log::takeSinceMark(), std::vector<std::string>{"after"});
}

TEST(Log, ClearEmptiesTheHistoryButNotTheCount) {
    QuietLog quiet;
    Log::info("before");
    const size_t before = Log::count();
    Log::clear();
    EXPECT_TRUE(Log::lines().empty());
    EXPECT_EQ(Log::count(), before);
    Log::info("after");
    EXPECT_EQ(Log::since(before), std::vector<std::string>{"after"});
    EXPECT_EQ(Log::since(0), std::vector<std::string>{"after"});
    // The cleared line is not reported as missed.
    EXPECT_EQ(Log::takeSinceMark(), std::vector<std::string>{"after"});
}

}  // namespace
}  // namespace eng
