/*
 * Clicks a button found by object name and reports why when it can't. whyNotClickable returns the
 * first condition that fails, or an empty string, and only then does clickButton call click.
 */
#include "engine/ui/UIAutomation.hpp"

#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"

namespace eng {

namespace {

std::string whyNotClickable(const World& world, std::string_view name) {
    GameObject* o = world.find(name);
    if (!o) {
        // The search over all objects tells a hidden object from a missing one.
        for (GameObject* any : world.objects())
            if (any->name() == name && !any->destroyPending()) return "is hidden (inactive)";
        return "does not exist";
    }
    Button* b = o->getComponent<Button>();
    if (!b) return "has no Button";
    if (!b->enabled()) return "has its Button disabled";
    bool onCanvas = false;
    // The climb starts at the object itself; one enabled Canvas anywhere up the chain is enough.
    for (const GameObject* p = o; p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>(); c && c->enabled()) onCanvas = true;
    if (!onCanvas) return "is not under a live Canvas, so it is not shown";
    if (!b->interactable) return "is not interactable";
    return {};
}

}  // namespace

bool clickButton(World& world, std::string_view objectName, std::string* error) {
    std::string why = whyNotClickable(world, objectName);
    // The second find needs no null check, as the empty reason proves the object and its Button
    // exist.
    if (why.empty() && world.find(objectName)->getComponent<Button>()->click()) return true;
    if (why.empty()) why = "has a click handler that failed";
    why = "Button '" + std::string(objectName) + "' " + why;
    Log::error(why);
    if (error) *error = why;
    return false;
}

}  // namespace eng
