/*
 * Reads typed text into range-checked numbers and writes numbers back as text. Each reader parses
 * with std::from_chars, which ignores the locale, then returns either the value with an empty
 * error or the message built by refused(). Comparing two texts reuses the floating-point reader,
 * and its range messages go through numberText().
 */
#include "engine/TextNumbers.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

namespace eng {
namespace {

template <class T>
TextNumber<T> refused(std::string_view want, std::string_view text) {
    TextNumber<T> out;
    out.error.append(want).append(", got '").append(text).push_back('\'');
    return out;
}

std::string integerRange(long long lo, long long hi) {
    return "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
}

std::string numberRange(double lo, double hi) {
    return "a number from " + numberText(lo) + " to " + numberText(hi);
}

}  // namespace

TextNumber<long long> readInteger(std::string_view text, long long lo, long long hi) {
    long long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Parsing stops at the first character that does not fit, so "12abc" is caught only by the
    // `end` check. On overflow `v` stays 0, which could pass the range test, hence the test of
    // `ec`.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi)
        return refused<long long>(integerRange(lo, hi), text);
    return {v, {}};
}

TextNumber<unsigned long long> readUnsigned(std::string_view text, unsigned long long hi) {
    unsigned long long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // A minus sign is not accepted for an unsigned type, so "-1" is refused instead of wrapping.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v > hi)
        return refused<unsigned long long>("a whole number from 0 to " + std::to_string(hi), text);
    return {v, {}};
}

TextNumber<double> readNumber(std::string_view text, double lo, double hi) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    bool whole = !text.empty() && ec == std::errc() && end == text.data() + text.size();
    // from_chars accepts "nan", and NaN would slip through both range comparisons without the
    // finite test.
    if (!whole || !std::isfinite(v) || v < lo || v > hi)
        return refused<double>(numberRange(lo, hi), text);
    return {v, {}};
}

bool sameValue(std::string_view a, std::string_view b) {
    // Infinite bounds let every finite number through, so "1e3" equals "1000".
    TextNumber<double> x = readNumber(a, -HUGE_VAL, HUGE_VAL);
    TextNumber<double> y = readNumber(b, -HUGE_VAL, HUGE_VAL);
    if (x && y) return x.value == y.value;
    return a == b;
}

std::string numberText(double value) {
    // Whole numbers as people write them: 1000000, not 1e+06.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return std::to_string((long long)value);
    // Fractions, non-finite values and magnitudes from 1e15 up get here; the shortest form of a
    // double takes at most 24 characters.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

}  // namespace eng
