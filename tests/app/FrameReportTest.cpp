#include "app/FrameReport.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

// The first frame builds the scene and paints what it shows; the goal for frames is about those
// after it, so the report gives the worst of them apart.
TEST(FrameReport, GivesTheWorstFrameAfterTheFirstAgainstTheMedian) {
    FrameReport r;
    for (double ms : {300.0, 10.0, 12.0, 11.0, 30.0, 10.0}) r.add(ms);
    EXPECT_DOUBLE_EQ(r.percentile(50), 11.0);
    EXPECT_DOUBLE_EQ(r.percentile(100), 300.0);
    EXPECT_DOUBLE_EQ(r.worstAfterFirst(), 30.0);
    EXPECT_NE(r.summary().find("first frame 300.00 ms; worst after it 30.00 ms, 2.73 x p50"),
              std::string::npos)
        << r.summary();
    EXPECT_NE(r.summary().find("frame 4: 30.00 ms (scripts 30.00, physics 0.00, drawing 0.00)"),
              std::string::npos)
        << "the worst frames after the first, split into their parts";
    EXPECT_DOUBLE_EQ(FrameReport().worstAfterFirst(), 0.0);
}

}  // namespace
}  // namespace app
