#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The shared static fields of the game's scripts, registered by their "Owner.field" name so that
// automation scripts can list, check and set them. Values travel as text: integers and floats in
// decimal, booleans as "true"/"false".
class Flags {
  public:
    static void add(std::string name, bool* field);
    static void add(std::string name, int* field);
    static void add(std::string name, float* field);
    static void add(std::string name, std::string* field);
    // A value reached through functions (the engine's time scale).
    static void add(std::string name, std::function<std::string()> get,
                    std::function<bool(std::string_view)> set);

    static bool has(std::string_view name);
    static std::optional<std::string> get(std::string_view name);
    // False for an unknown name or a value of the wrong form.
    static bool set(std::string_view name, std::string_view value);
    static std::vector<std::string> names();

  private:
    struct Entry {
        std::function<std::string()> get;
        std::function<bool(std::string_view)> set;
    };
    static std::map<std::string, Entry, std::less<>>& registry();
};

}  // namespace eng
