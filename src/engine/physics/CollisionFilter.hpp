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
// scripts asked to ignore. Box2D asks only when a pair first overlaps or after a refilter, but in
// a crowd of ragdolls that is every step for each limb that moved out of its broad-phase box, and
// most answers are about the limbs of one ragdoll.
//
// So ignored pairs that close into a clique (every pair of a ragdoll's limbs) become a group, kept
// on the colliders themselves: two colliders of one group are ignored without a lookup, and a
// collider with no ignored pair outside its group answers "collide" to everything else. Only the
// rest (a shot and its shooter's limbs) is looked up in the set of pairs, which stays the one
// record of what is ignored; the groups only ever say what the set says.
//
// Box2D asks about fixtures it has just touched, while the colliders and their objects lie
// elsewhere in memory: each collider's answer is also copied into its fixtures' b2Filter (see
// fixtureFilter), which Box2D's default filter would read differently, so only this one reads it.
class CollisionFilter final : public b2ContactFilter {
  public:
    static constexpr int kLayers = 32;

    CollisionFilter() { masks_.fill(0xFFFFFFFFu); }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    bool layersCollide(int a, int b) const { return (masks_[size_t(a)] >> b) & 1u; }
    void setLayersCollide(int a, int b, bool collide);
    bool pairIgnored(const Collider* a, const Collider* b) const;
    // True when the set changed.
    bool setPairIgnored(Collider* a, Collider* b, bool ignore);
    // Drops every pair with this collider; returns how many there were. Costs the collider's own
    // pairs, not all of them: a scene of many ragdolls forgets each limb as it goes.
    int forget(Collider* collider);
    // What a collider's fixtures carry for ShouldCollide: its layer, its group and whether it has
    // ignored pairs outside the group.
    static b2Filter fixtureFilter(const Collider& collider);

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

    static void unlink(std::vector<Collider*>& partners, const Collider* gone);
    void unlinkPartner(const Collider* from, const Collider* gone);
    // After the pair (a, b) was added: a group for the two, or one of them into the other's
    // group once it is ignored with every member.
    void group(Collider* a, Collider* b);
    void join(Collider* c, uint32_t group);
    // Its pairs inside the group become loose ones; a group left with one member ends.
    void leaveGroup(Collider* c);
    // Copies the answers of the colliders an operation changed into their fixtures, where they
    // differ. Not `exact`, a fixture that still says "has loose pairs" is left so: that merely
    // costs a lookup, while touching a fixture makes Box2D look for its pairs again, which a
    // collider forgotten mid-fight (a shot gone) should not do to its partners.
    void syncTouched(bool exact);

    std::array<uint32_t, kLayers> masks_;
    std::unordered_set<Pair, PairHash> ignored_;
    // Each collider's partners in ignored_, so that forgetting one need not search them all.
    std::unordered_map<const Collider*, std::vector<Collider*>> partners_;
    std::unordered_map<uint32_t, std::vector<Collider*>> groups_;
    // Ids of ended groups are used again: an id must fit b2Filter::groupIndex. With none left,
    // pairs stay loose ones.
    uint32_t nextGroup_ = 1;
    std::vector<uint32_t> freeGroups_;
    std::vector<Collider*> touched_;
};

}  // namespace eng
