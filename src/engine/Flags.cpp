/*
 * Keeps a name-sorted table of getter and setter closures through which values are read and
 * written as text. The typed add() overloads wrap a field pointer in such a pair and hand it to
 * the general add(), the one place that stores entries. Lookups by string_view use the transparent
 * comparator, so they build no temporary string.
 */
#include "engine/Flags.hpp"

#include <limits>
#include <sstream>

#include "engine/TextNumbers.hpp"

namespace eng {
namespace {

bool parseBool(std::string_view v, bool& out) {
    // The comma expression stores the value and then yields true, so the result tells whether the
    // text was understood, not what it said: "0" sets out to false and returns true.
    if (v == "true" || v == "1") return out = true, true;
    if (v == "false" || v == "0") return out = false, true;
    return false;
}

bool parseInt(std::string_view v, int& out) {
    auto read = readInteger(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (read) out = int(read.value);
    return bool(read);
}

// A float field takes only finite values: a NaN or an infinity in a shared timer or health would
// spread to every script that reads it.
bool parseFloat(std::string_view v, float& out) {
    auto read =
        readNumber(v, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    // The bounds above keep this narrowing within the range of float; a refused text leaves out
    // untouched.
    if (read) out = float(read.value);
    return bool(read);
}

std::string formatFloat(float f) {
    // A default stream prints six significant digits, so 0.1234567 comes out as 0.123457.
    std::ostringstream s;
    s << f;
    return s.str();
}

}  // namespace

std::map<std::string, Flags::Entry, std::less<>>& Flags::registry() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

// The closures hold the raw pointer, so the field must outlive its entry.
void Flags::add(std::string name, bool* f) {
    add(
        std::move(name), [f] { return std::string(*f ? "true" : "false"); },
        [f](std::string_view v) { return parseBool(v, *f); });
}

void Flags::add(std::string name, int* f) {
    add(
        std::move(name), [f] { return std::to_string(*f); },
        [f](std::string_view v) { return parseInt(v, *f); });
}

void Flags::add(std::string name, float* f) {
    add(
        std::move(name), [f] { return formatFloat(*f); },
        [f](std::string_view v) { return parseFloat(v, *f); });
}

void Flags::add(std::string name, std::string* f) {
    add(
        std::move(name), [f] { return *f; },
        [f](std::string_view v) {
            *f = std::string(v);
            return true;
        });
}

void Flags::add(std::string name, std::function<std::string()> get,
                std::function<bool(std::string_view)> set) {
    // A name added twice keeps only the later pair.
    registry()[std::move(name)] = {std::move(get), std::move(set)};
}

bool Flags::has(std::string_view name) {
    return registry().find(name) != registry().end();
}

std::optional<std::string> Flags::get(std::string_view name) {
    auto it = registry().find(name);
    if (it == registry().end()) return std::nullopt;
    return it->second.get();
}

bool Flags::set(std::string_view name, std::string_view value) {
    auto it = registry().find(name);
    return it != registry().end() && it->second.set(value);
}

std::vector<std::string> Flags::names() {
    std::vector<std::string> out;
    for (auto& [name, entry] : registry()) out.push_back(name);
    return out;
}

}  // namespace eng
