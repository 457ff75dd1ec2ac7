/*
 * Does calendar arithmetic on plain year, month and day values, and serves the installed clock or
 * else the system one. Dates read from a number or from text both pass through valid() before they
 * are returned.
 */
#include "platform/device/Clock.hpp"

#include <charconv>
#include <cstdio>
#include <ctime>

#include "platform/Services.hpp"

namespace plat::device {
namespace {

bool leapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

bool readNumber(std::string_view text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be consumed, so "1a" is refused. A minus sign is accepted here: "-5"
    // gives -5, which valid() then rejects.
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool LocalDate::valid() const {
    // The month range is tested before daysInMonth runs, because that indexes its table with month
    // - 1.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month);
}

std::optional<LocalDate> LocalDate::fromNumber(int number) {
    // 20240229 splits into 2024, 2 and 29.
    LocalDate d{number / 10000, number / 100 % 100, number % 100};
    if (number <= 0 || !d.valid()) return std::nullopt;
    return d;
}

std::string LocalDate::iso() const {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::optional<LocalDate> LocalDate::parse(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    LocalDate d;
    if (!readNumber(text.substr(0, 4), d.year) || !readNumber(text.substr(5, 2), d.month) ||
        !readNumber(text.substr(8, 2), d.day) || !d.valid())
        return std::nullopt;
    return d;
}

LocalDate LocalDate::next() const {
    LocalDate d = *this;
    // 2023-12-31 first becomes day 32, then month 13, and ends as 2024-01-01.
    if (++d.day <= daysInMonth(d.year, d.month)) return d;
    d.day = 1;
    if (++d.month <= 12) return d;
    d.month = 1;
    ++d.year;
    return d;
}

LocalDate SystemClock::today() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void FixedClock::advanceDays(int days) {
    // Zero or negative days leave the date unchanged.
    for (int i = 0; i < days; ++i) date_ = date_.next();
}

void setClock(std::shared_ptr<const Clock> clock) {
    services().clock.install(std::move(clock));
}

const Clock& clock() {
    return services().clock.orDefault<SystemClock>();
}

}  // namespace plat::device
