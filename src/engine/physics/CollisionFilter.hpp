#pragma once
// Internal to the physics facade.
#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <box2d/box2d.h>

namespace eng {

class Collider;

// Decides which pairs of colliders may touch: the layer matrix first, then single pairs that
// scripts asked to ignore. Box2D asks only when a pair first overlaps or after a refilter.
class CollisionFilter final : public b2ContactFilter {
  public:
    static constexpr int kLayers = 32;

    CollisionFilter() { masks_.fill(0xFFFFFFFFu); }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    bool layersCollide(int a, int b) const { return (masks_[size_t(a)] >> b) & 1u; }
    void setLayersCollide(int a, int b, bool collide);
    bool pairIgnored(const Collider* a, const Collider* b) const;
    // True when the set changed.
    bool setPairIgnored(const Collider* a, const Collider* b, bool ignore);
    // Drops every pair with this collider; returns how many there were. Costs the collider's own
    // pairs, not all of them: a scene of many ragdolls forgets each limb as it goes.
    int forget(const Collider* collider);

  private:
    struct Pair {
        const Collider* low;
        const Collider* high;
        bool operator==(const Pair&) const = default;
    };
    struct PairHash {
        size_t operator()(const Pair& p) const {
            return std::hash<const void*>()(p.low) * 31 + std::hash<const void*>()(p.high);
        }
    };
    static Pair makePair(const Collider* a, const Collider* b) {
        return std::less<const Collider*>()(a, b) ? Pair{a, b} : Pair{b, a};
    }

    std::array<uint32_t, kLayers> masks_;
    static void unlink(std::vector<const Collider*>& partners, const Collider* gone);
    void unlinkPartner(const Collider* from, const Collider* gone);

    std::unordered_set<Pair, PairHash> ignored_;
    // Each collider's partners in ignored_, so that forgetting one need not search them all.
    std::unordered_map<const Collider*, std::vector<const Collider*>> partners_;
};

}  // namespace eng
