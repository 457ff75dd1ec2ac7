#include "game/arena/weapons/Bullet.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace hf {

// Out of the simulation the body no longer writes its pose, so the arrow keeps its place under
// its new parent; with its collider off it cannot hit again.
void Bullet::land(eng::GameObject& touched) {
    gameObject().setParent(&touched);
    if (cp) cp->setEnabled(false);
    if (rb) rb->setSimulated(false);
    isActive = true;
    world().destroy(&gameObject(), kStuckSeconds);
}

}  // namespace hf
