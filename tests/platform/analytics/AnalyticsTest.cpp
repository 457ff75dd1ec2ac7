/*
 * Gives a file-backed analytics service a consent switch and a clock owned by the test, then
 * compares the whole file with the expected lines. The consent callback reads a local by
 * reference, so flipping that local between calls changes the answer without rebuilding the
 * service.
 */
#include "platform/analytics/Analytics.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace plat::analytics {
namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& file) {
    std::stringstream s;
    s << std::ifstream(file).rdbuf();
    return s.str();
}

TEST(FileAnalytics, RecordsOnlyTheBareSessionStartUntilThePlayerConsents) {
    const fs::path file = fs::temp_directory_path() / ("hf-analytics-" + std::to_string(getpid()));
    fs::remove(file);
    bool consent = false;
    FileAnalytics service(
        file, [&] { return consent; }, [] { return "2024-03-15T09:30:00Z"; });
    service.startSession();
    service.reportScreenView("Main Menu");
    EXPECT_EQ(read(file), "2024-03-15T09:30:00Z session-start\n");
    consent = true;
    service.startSession();
    // The line break in the name is written as a space.
    service.reportScreenView("Main\nMenu");  // one event, one line
    EXPECT_EQ(read(file),
              "2024-03-15T09:30:00Z session-start\n"
              "2024-03-15T09:30:00Z session-start\n"
              "2024-03-15T09:30:00Z screen-view Main Menu\n");
    fs::remove(file);
}

TEST(FileAnalytics, TheTimeStampIsUtcInIsoForm) {
    std::string stamp = FileAnalytics::utcTimeStamp();
    // A stamp such as 2024-03-15T09:30:00Z has 20 characters; the fatal check guards the indexing
    // below.
    ASSERT_EQ(stamp.size(), 20u) << stamp;
    EXPECT_EQ(stamp[4], '-');
    EXPECT_EQ(stamp[10], 'T');
    EXPECT_EQ(stamp.back(), 'Z');
}

}  // namespace
}  // namespace plat::analytics
