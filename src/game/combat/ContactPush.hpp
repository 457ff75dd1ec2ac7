#pragma once

namespace eng {
class GameObject;
struct Collision;
}  // namespace eng

namespace hf {

// Drives the two bodies of a contact apart: each is pushed with `magnitude` along the unit vector
// from the first contact point to its own object. A side without a rigid body is not pushed; a
// negative magnitude pulls the pair together. Bouncers, duel hits and thrown limbs share it.
void pushApart(eng::GameObject& self, const eng::Collision& contact, float magnitude);

}  // namespace hf
