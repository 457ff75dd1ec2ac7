#pragma once
#include <string>
#include <string_view>

namespace eng {

// A number typed by a person: on the command line, in an automation script, as a flag's value.
// `error` is empty when `value` holds it; otherwise it says what was wanted, ready to follow a
// "needs" ("frames needs a whole number from 0 to 100, got 'ten'").
template <class T>
struct TextNumber {
    T value{};
    std::string error;
    explicit operator bool() const { return error.empty(); }
};

// The whole text must be the number, in decimal, with nothing around it; it must lie within
// [lo, hi]. A value that does not fit a 64-bit integer counts as out of range, not as a wrap.
TextNumber<long long> readInteger(std::string_view text, long long lo, long long hi);
TextNumber<unsigned long long> readUnsigned(std::string_view text, unsigned long long hi);
// As above, and finite: "inf" and "nan" are refused, as is anything that overflows a double.
TextNumber<double> readNumber(std::string_view text, double lo, double hi);

// Two texts that both read as numbers compare by value ("0" and "0.000000" are equal); any other
// pair compares as text.
bool sameValue(std::string_view a, std::string_view b);

// The shortest decimal text that reads back as `value` ("0.4", "1e-07"); whole numbers in full
// ("1000000").
std::string numberText(double value);

}  // namespace eng
