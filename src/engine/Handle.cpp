/*
 * Stores an object's world and id rather than its address, so each get() looks it up again.
 */
#include "engine/Handle.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"

namespace eng {

ObjectRef::ObjectRef(const GameObject* object) {
    if (object) {
        world_ = &object->world();
        id_ = object->id();
    }
}

GameObject* ObjectRef::get() const {
    return world_ ? world_->resolve(id_) : nullptr;
}

}  // namespace eng
