#include "game/arena/OBJTransform.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "game/state/ModeRules.hpp"

namespace hf {
namespace {

// One step from `from` towards `to` of at most `maxStep`, landing exactly on `to` when near.
eng::Vec3 moveTowards(eng::Vec3 from, eng::Vec3 to, float maxStep) {
    const float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (d <= maxStep || d == 0) return to;
    const float k = maxStep / d;
    return {from.x + dx * k, from.y + dy * k, from.z + dz * k};
}

}  // namespace

void OBJTransform::onFrame() {
    if (!fightOn(&ModeRules::arenaMoves)) return;
    if (i < 0 || i >= int(dot.size())) {
        i = 0;
        return;
    }
    eng::Vec3& at = gameObject().local().position;
    const eng::Vec3 target = dot[size_t(i)];
    at = moveTowards(at, target, speed * world().time().deltaTime);
    if (at == target) ++i;
}

}  // namespace hf
