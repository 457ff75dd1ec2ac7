#include "engine/DataJson.hpp"

#include <cmath>
#include <cstdint>

#include "engine/TextNumbers.hpp"
#include "engine/TextPosition.hpp"

namespace eng {
namespace {

using nlohmann::json;

// nlohmann's own tree builder, told to stop at the first fault and remember its place rather
// than throw: an overflowing number is otherwise an out_of_range exception, not a parse_error.
class PlacedDomParser : public nlohmann::detail::json_sax_dom_parser<json> {
  public:
    explicit PlacedDomParser(json& root) : json_sax_dom_parser(root, false) {}

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& /*token*/, const Exception& e) {
        byte = position;
        reason = e.what();
        return false;
    }

    std::size_t byte = 0;
    std::string reason;
};

// "[json.exception.parse_error.101] parse error at line 2, column 5: syntax error ..." says the
// place twice and the kind in library terms; the reader's own line gives the place.
std::string plainReason(std::string what) {
    if (what.rfind("[json.exception.", 0) == 0) {
        size_t close = what.find("] ");
        if (close != std::string::npos) what.erase(0, close + 2);
    }
    if (what.rfind("parse error", 0) == 0) {
        size_t colon = what.find(": ");
        if (colon != std::string::npos) what.erase(0, colon + 2);
    }
    return what;
}

}  // namespace

JsonDocument parseJson(std::string_view text) {
    JsonDocument out;
    PlacedDomParser parser(out.doc);
    if (json::sax_parse(text.begin(), text.end(), &parser) && parser.reason.empty()) return out;
    out.doc = json();
    auto [line, column] = textPosition(text, parser.byte);
    out.line = line;
    out.column = column;
    out.reason = parser.reason.empty() ? std::string("not valid JSON") : plainReason(parser.reason);
    out.error =
        "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + out.reason;
    return out;
}

std::optional<long long> jsonInteger(const json& value, long long lo, long long hi) {
    if (value.is_number_unsigned()) {
        std::uint64_t v = value.get<std::uint64_t>();
        if (hi < 0 || v > std::uint64_t(hi) || (lo > 0 && v < std::uint64_t(lo))) return {};
        return (long long)v;
    }
    if (!value.is_number_integer()) return {};
    long long v = value.get<std::int64_t>();
    if (v < lo || v > hi) return {};
    return v;
}

std::optional<double> jsonNumber(const json& value, double lo, double hi) {
    if (!value.is_number()) return {};
    double v = value.get<double>();
    if (!std::isfinite(v) || v < lo || v > hi) return {};
    return v;
}

const json* jsonMember(const json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::string integerWanted(long long lo, long long hi) {
    return "an integer from " + std::to_string(lo) + " to " + std::to_string(hi);
}

std::string numberWanted(double lo, double hi) {
    return "a number from " + numberText(lo) + " to " + numberText(hi);
}

}  // namespace eng
