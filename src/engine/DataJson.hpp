#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

// A data file's text parsed as JSON. Every fault the parser can raise, a syntax error as much as
// a number too large for a double ("1e400"), becomes `error` with its place, instead of an
// exception that would end the game.
struct JsonDocument {
    nlohmann::json doc;
    std::string error;            // "line 2, column 5: " and the reason
    std::string reason;           // "syntax error while parsing value - invalid literal; ..."
    size_t line = 0, column = 0;  // of the fault, from 1
    explicit operator bool() const { return error.empty(); }
};

JsonDocument parseJson(std::string_view text);

// The one reader for numbers in data files: the value must be a JSON number, finite and within
// [lo, hi]; an integer field also refuses a fraction and reads 4294967297 as itself, never as
// whatever its low bits say. Empty otherwise; the caller's error line names file, row and field
// and uses integerWanted or numberWanted for what was expected.
std::optional<long long> jsonInteger(const nlohmann::json& value, long long lo, long long hi);
std::optional<double> jsonNumber(const nlohmann::json& value, double lo, double hi);

// The member `key` of `object`, or null when `object` is no object or has no such member. Unlike
// nlohmann's value(), which throws when the member has another type than the default given, this
// never throws: the caller checks the type and logs a wrong one with its file, row and field.
const nlohmann::json* jsonMember(const nlohmann::json& object, std::string_view key);

std::string integerWanted(long long lo, long long hi);  // "an integer from 1 to 10"
std::string numberWanted(double lo, double hi);         // "a number from -1000 to 1000"

}  // namespace eng
