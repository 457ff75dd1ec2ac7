#pragma once
#include <compare>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plat::device {

// A calendar date in the device's local time zone.
struct LocalDate {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31

    auto operator<=>(const LocalDate&) const = default;
    // The date as one integer, 20240315 for 15 March 2024; fits a 32-bit store value.
    int number() const { return year * 10000 + month * 100 + day; }
    static std::optional<LocalDate> fromNumber(int number);
    // "2024-03-15"; parse() takes that form only and refuses dates that do not exist.
    std::string iso() const;
    static std::optional<LocalDate> parse(std::string_view text);
    bool valid() const;
    // The day after this one, across month and year ends.
    LocalDate next() const;
};

// Today's date as the device sees it. Game code asks the installed clock and never reads the
// system time itself, so tests and headless runs can put the game on any day.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual LocalDate today() const = 0;
};

// The device's own calendar: the system time in the local time zone.
class SystemClock final : public Clock {
  public:
    LocalDate today() const override;
};

// A clock that shows one date until it is told another.
class FixedClock final : public Clock {
  public:
    explicit FixedClock(LocalDate date) : date_(date) {}
    LocalDate today() const override { return date_; }
    void set(LocalDate date) { date_ = date; }
    void advanceDays(int days);

  private:
    LocalDate date_;
};

// The clock the game reads. Until one is installed (or after installing null) it is the system
// clock.
void setClock(std::shared_ptr<const Clock> clock);
const Clock& clock();

}  // namespace plat::device
