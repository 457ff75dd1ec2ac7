#include "engine/physics/CollisionFilter.hpp"

#include <algorithm>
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
    if (ignore) {
        if (!ignored_.insert(makePair(a, b)).second) return false;
        partners_[a].push_back(b);
        partners_[b].push_back(a);
        return true;
    }
    if (ignored_.erase(makePair(a, b)) == 0) return false;
    unlinkPartner(a, b);
    unlinkPartner(b, a);
    return true;
}

void CollisionFilter::unlink(std::vector<const Collider*>& partners, const Collider* gone) {
    if (auto it = std::find(partners.begin(), partners.end(), gone); it != partners.end()) {
        *it = partners.back();
        partners.pop_back();
    }
}

void CollisionFilter::unlinkPartner(const Collider* from, const Collider* gone) {
    auto it = partners_.find(from);
    if (it == partners_.end()) return;
    unlink(it->second, gone);
    if (it->second.empty()) partners_.erase(it);
}

int CollisionFilter::forget(const Collider* collider) {
    auto it = partners_.find(collider);
    if (it == partners_.end()) return 0;
    // Careful: unlinking a partner may erase its own entry, never this one.
    const std::vector<const Collider*> partners = std::move(it->second);
    partners_.erase(it);
    for (const Collider* p : partners) {
        ignored_.erase(makePair(collider, p));
        if (p != collider) unlinkPartner(p, collider);
    }
    return int(partners.size());
}

}  // namespace eng
