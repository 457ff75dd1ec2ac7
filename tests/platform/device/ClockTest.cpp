/*
 * Pins down the calendar rules of a date type and the replacement of the process-wide clock. Dates
 * go from text or a number to a value and back, with malformed input giving no value, and stepping
 * a day respects leap years.
 */
#include "platform/device/Clock.hpp"

#include <gtest/gtest.h>

namespace {

using plat::device::LocalDate;

TEST(LocalDateText, ParsesOnlyRealDatesInTheIsoForm) {
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {{"2024-03-15", true},  {"2024-02-29", true},  {"2023-02-29", false},
                 {"1900-02-29", false}, {"2000-02-29", true},  {"2024-13-01", false},
                 {"2024-04-31", false}, {"2024-3-15", false},  {"2024-03-15 ", false},
                 {"20240315", false},   {"abcd-ef-gh", false}, {"", false}};
    // The century rule decides two rows: 1900 divides by 100 but not by 400, so it has no 29
    // February, while 2000 has one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto d = LocalDate::parse(c.text);
        EXPECT_EQ(d.has_value(), c.ok);
        if (d) {
            EXPECT_EQ(d->iso(), c.text);
        }
    }
}

TEST(LocalDateText, TheNumberFormRoundTripsAndRefusesNonsense) {
    LocalDate d{2024, 3, 15};
    // 2024 * 10000 + 3 * 100 + 15.
    EXPECT_EQ(d.number(), 20240315);
    EXPECT_EQ(LocalDate::fromNumber(20240315), d);
    EXPECT_FALSE(LocalDate::fromNumber(0));
    EXPECT_FALSE(LocalDate::fromNumber(20241301));
    EXPECT_FALSE(LocalDate::fromNumber(-20240315));
}

TEST(LocalDateText, NextCrossesMonthAndYearEnds) {
    EXPECT_EQ((LocalDate{2024, 2, 28}.next()), (LocalDate{2024, 2, 29}));
    EXPECT_EQ((LocalDate{2023, 2, 28}.next()), (LocalDate{2023, 3, 1}));
    EXPECT_EQ((LocalDate{2024, 4, 30}.next()), (LocalDate{2024, 5, 1}));
    EXPECT_EQ((LocalDate{2024, 12, 31}.next()), (LocalDate{2025, 1, 1}));
}

TEST(InstalledClock, IsTheSystemClockUntilOneIsInstalled) {
    plat::device::setClock(nullptr);
    EXPECT_TRUE(plat::device::clock().today().valid());
    auto fixed = std::make_shared<plat::device::FixedClock>(LocalDate{2024, 1, 31});
    plat::device::setClock(fixed);
    EXPECT_EQ(plat::device::clock().today(), (LocalDate{2024, 1, 31}));
    // From 31 January, 29 days reach 29 February in a leap year, and the thirtieth gives 1 March.
    fixed->advanceDays(30);
    EXPECT_EQ(plat::device::clock().today(), (LocalDate{2024, 3, 1}));
    // The installed clock outlives this test, so the system one is put back.
    plat::device::setClock(nullptr);
}

}  // namespace
