/*
 * Looks handlers up by their "Component.Handler" name and runs them on a component that is given,
 * found in the world, or nearest up the parent chain. All lookups share the one map behind
 * registry(), which add() fills. An unknown name or the lack of a fitting component gives false,
 * with no log line.
 */
#include "engine/Handlers.hpp"

namespace eng {

std::map<std::string, Handlers::Entry, std::less<>>& Handlers::registry() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

bool Handlers::has(std::string_view name) {
    return registry().find(name) != registry().end();
}

bool Handlers::invokeOn(std::string_view name, Component& target) {
    auto it = registry().find(name);
    // The type is checked here because invoke does nothing on a wrong type, and true would then be
    // returned for a handler that never ran.
    if (it == registry().end() || !it->second.accepts(target)) return false;
    it->second.invoke(target);
    return true;
}

bool Handlers::invoke(std::string_view name, const World& world) {
    auto it = registry().find(name);
    if (it == registry().end()) return false;
    Component* target = it->second.find(world);
    if (!target) return false;
    it->second.invoke(*target);
    return true;
}

bool Handlers::invokeFrom(std::string_view name, GameObject& object, const World& world) {
    auto it = registry().find(name);
    if (it == registry().end()) return false;
    // A button calls the handler's component nearest to it, like a reference set in the editor;
    // failing that, the first one in the scene.
    for (GameObject* o = &object; o; o = o->parent())
        for (auto& c : o->components())
            if (c->isLive() && it->second.accepts(*c)) {
                it->second.invoke(*c);
                return true;
            }
    // Also reached when the matching components up the chain are not live.
    return invoke(name, world);
}

std::vector<std::string> Handlers::names() {
    std::vector<std::string> out;
    for (auto& [name, entry] : registry()) out.push_back(name);
    return out;
}

void Handlers::clear() {
    registry().clear();
}

}  // namespace eng
