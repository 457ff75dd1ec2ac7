#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/World.hpp"

namespace eng {

// Public argument-less handlers of scripts, known as "Component.Handler". Buttons, scene builders,
// data files and automation scripts all name handlers this way, so one registry serves them all.
class Handlers {
  public:
    // Runs a handler on a given component instance.
    using Invoke = std::function<void(Component&)>;
    // Finds the first live component of the handler's type.
    using Finder = std::function<Component*(const World&)>;

    template <class T>
    static void add(std::string_view typeName, std::string_view handler, void (T::*method)()) {
        add<T>(typeName, handler, std::function<void(T&)>(method));
    }
    // A handler that is not a method of its own: a name kept for buttons while the work moved
    // elsewhere, or one of a table of alike handlers.
    template <class T>
    static void add(std::string_view typeName, std::string_view handler,
                    std::function<void(T&)> action) {
        registry()[std::string(typeName) + "." + std::string(handler)] = {
            [action = std::move(action)](Component& c) {
                if (auto* t = dynamic_cast<T*>(&c)) action(*t);
            },
            [](const World& w) -> Component* { return w.findComponent<T>(); },
            [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }};
    }

    static bool has(std::string_view name);
    // Runs the handler on `target` if it is of the handler's type; false otherwise.
    static bool invokeOn(std::string_view name, Component& target);
    // Runs the handler on the first live component of its type in the world, as its button would.
    // False when the name is unknown or no such component is live.
    static bool invoke(std::string_view name, const World& world);
    // Runs the handler on the first live component of its type on `object` or its ancestors.
    static bool invokeFrom(std::string_view name, GameObject& object, const World& world);
    static std::vector<std::string> names();
    // Forgets every handler: for a test that checks what one scene's builder registers alone.
    static void clear();

  private:
    struct Entry {
        Invoke invoke;
        Finder find;
        std::function<bool(const Component&)> accepts;
    };
    static std::map<std::string, Entry, std::less<>>& registry();
};

}  // namespace eng
