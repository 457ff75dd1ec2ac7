/*
 * Answers Box2D's question whether two fixtures may touch, from a symmetric layer matrix and then
 * a set of ignored collider pairs. Changing either affects existing contacts only once their
 * fixtures are refiltered.
 */
#include "engine/physics/CollisionFilter.hpp"

#include <iterator>

#include "engine/physics/B2Convert.hpp"
#include "engine/physics/Collider.hpp"

namespace eng {

bool CollisionFilter::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    const Collider* a = colliderOf(fa);
    const Collider* b = colliderOf(fb);
    if (!a || !b) return true;
    if (!layersCollide(a->layer(), b->layer())) return false;
    return ignored_.empty() || !pairIgnored(a, b);
}

void CollisionFilter::setLayersCollide(int a, int b, bool collide) {
    // Both rows change together, so the answer is the same in either order: a=2, b=5 touches bit 5
    // of row 2 and bit 2 of row 5. Layers must be 0..31.
    uint32_t bitA = 1u << a, bitB = 1u << b;
    if (collide) {
        masks_[size_t(a)] |= bitB;
        masks_[size_t(b)] |= bitA;
    } else {
        masks_[size_t(a)] &= ~bitB;
        masks_[size_t(b)] &= ~bitA;
    }
}

bool CollisionFilter::pairIgnored(const Collider* a, const Collider* b) const {
    return ignored_.contains(makePair(a, b));
}

bool CollisionFilter::setPairIgnored(const Collider* a, const Collider* b, bool ignore) {
    if (ignore) return ignored_.insert(makePair(a, b)).second;
    return ignored_.erase(makePair(a, b)) > 0;
}

int CollisionFilter::forget(const Collider* collider) {
    return int(std::erase_if(
        ignored_, [collider](const Pair& p) { return p.low == collider || p.high == collider; }));
}

}  // namespace eng
