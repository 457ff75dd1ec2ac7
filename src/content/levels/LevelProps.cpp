/*
 * Turns a level's prop rows into objects in the world. Each prop is cloned from its template, and
 * the first mover found in the clone takes the row's path and speed. A prop that can't be cloned,
 * or that can't move, costs a warning and the rest are still placed.
 */
#include "content/levels/LevelProps.hpp"

#include <vector>
#include "content/levels/LevelTable.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "game/arena/OBJTransform.hpp"

namespace content {

eng::GameObject* placeProp(eng::World& w, const LevelProp& prop) {
    eng::GameObject* object = w.instantiate(prop.templateName, prop.at, prop.rotation);
    if (!object) {
        eng::Log::warn("Levels: no template '" + prop.templateName + "' for a prop; left out");
        return nullptr;
    }
    if (prop.path.empty()) return object;
    std::vector<hf::OBJTransform*> movers;
    object->getComponentsInChildren(movers, true);
    hf::OBJTransform* mover = movers.empty() ? nullptr : movers.front();
    if (!mover) {
        eng::Log::warn("Levels: '" + prop.templateName + "' has a path but does not move");
        return object;
    }
    // The table gives the path in arena coordinates; the mover walks local positions of the
    // object it moves, which may sit below the clone's root.
    const eng::GameObject* frame = mover->gameObject().parent();
    // The row's path replaces the points that came with the template instead of extending them.
    mover->dot.clear();
    for (eng::Vec2 p : prop.path) {
        // With no parent, local and world positions are the same, so the point is used as it is.
        const eng::Vec2 local = frame ? frame->inverseTransformPoint(p) : p;
        mover->dot.push_back({local.x, local.y, 0});
    }
    // Zero, which the table gives when a row names no speed, keeps the template's own speed.
    if (prop.speed > 0) mover->speed = prop.speed;
    return object;
}

void placeProps(eng::World& w, const std::vector<LevelProp>& props) {
    for (const LevelProp& prop : props) placeProp(w, prop);
}

}  // namespace content
