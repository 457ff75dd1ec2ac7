/*
 * Answers Box2D's question whether two fixtures may collide, and keeps the records that make the
 * answer cheap. Each change goes first into the set of ignored pairs and the partner lists, then
 * into the colliders' group ids and loose counts, and last into the fixtures through syncTouched.
 * An ignored pair is either inside one group or counted as loose on both of its colliders, never
 * both. The colliders whose answer may have changed are gathered in touched_ on the way and synced
 * once at the end of the operation.
 */
#include "engine/physics/CollisionFilter.hpp"

#include <algorithm>
#include <iterator>
#include <limits>

#include "engine/physics/B2Convert.hpp"
#include "engine/physics/Collider.hpp"

namespace eng {

bool CollisionFilter::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    const Collider* a = colliderOf(fa);
    const Collider* b = colliderOf(fb);
    if (!a || !b) return true;
    // The same answers as pairIgnored, from the fixtures: the colliders are read only for a
    // pair that may be a loose one.
    const b2Filter& filterA = fa->GetFilterData();
    const b2Filter& filterB = fb->GetFilterData();
    if (!layersCollide(filterA.categoryBits, filterB.categoryBits)) return false;
    if (filterA.groupIndex != 0 && filterA.groupIndex == filterB.groupIndex) return a == b;
    // A loose pair is counted on both colliders, so a zero on either side rules it out without a
    // lookup.
    if (filterA.maskBits == 0 || filterB.maskBits == 0) return true;
    return !ignored_.contains(makePair(a, b));
}

b2Filter CollisionFilter::fixtureFilter(const Collider& collider) {
    b2Filter filter;
    // Holds the layer's number, not a bit: layer 5 is stored as 5, not 32. maskBits is likewise
    // just a flag, 0 or 1.
    filter.categoryBits = uint16_t(collider.layer());
    filter.maskBits = collider.looseIgnored_ > 0 ? 1 : 0;
    filter.groupIndex = int16_t(collider.ignoreGroup_);
    return filter;
}

void CollisionFilter::syncTouched(bool exact) {
    for (Collider* c : touched_) {
        if (c->fixtures_.empty()) continue;
        const b2Filter want = fixtureFilter(*c);
        // The first fixture speaks for all, since a collider's fixtures are given the same filter.
        // Not exact, a stored 1 passes where 0 is wanted, but a stored 0 is raised to 1, as it
        // would hide a loose pair.
        const b2Filter& has = c->fixtures_.front()->GetFilterData();
        if (has.categoryBits == want.categoryBits && has.groupIndex == want.groupIndex &&
            (exact ? has.maskBits == want.maskBits : has.maskBits >= want.maskBits))
            continue;
        for (b2Fixture* f : c->fixtures_) f->SetFilterData(want);
    }
    // No collider pointer is kept past the operation, so one about to be destroyed leaves nothing
    // behind here.
    touched_.clear();
}

void CollisionFilter::setLayersCollide(int a, int b, bool collide) {
    // Both layers must lie in 0 to 31. The two masks are changed together, so the matrix stays
    // symmetric and the order of the arguments does not matter.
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
    if (a->ignoreGroup_ != 0 && a->ignoreGroup_ == b->ignoreGroup_) return a != b;
    if (a->looseIgnored_ == 0 || b->looseIgnored_ == 0) return false;
    return ignored_.contains(makePair(a, b));
}

bool CollisionFilter::setPairIgnored(Collider* a, Collider* b, bool ignore) {
    if (a == b) return false;  // a collider never meets itself
    if (ignore) {
        if (!ignored_.insert(makePair(a, b)).second) return false;
        partners_[a].push_back(b);
        partners_[b].push_back(a);
        // A new pair starts as loose on both sides; group takes the counts back if it ends up
        // inside a group.
        ++a->looseIgnored_, ++b->looseIgnored_;
        touched_.insert(touched_.end(), {a, b});
        group(a, b);
        syncTouched(true);
        return true;
    }
    if (ignored_.erase(makePair(a, b)) == 0) return false;
    // The partner lists are cut before leaveGroup runs, because it turns every listed partner in
    // the group into a loose pair and would count this one too.
    unlinkPartner(a, b);
    unlinkPartner(b, a);
    touched_.insert(touched_.end(), {a, b});
    if (a->ignoreGroup_ != 0 && a->ignoreGroup_ == b->ignoreGroup_)
        leaveGroup(b);  // no longer a clique with b in it
    else
        --a->looseIgnored_, --b->looseIgnored_;
    syncTouched(true);
    return true;
}

// Two colliders already in different groups stay a loose pair, as groups are not merged. Ids stop
// at 32767, the largest value groupIndex can hold.
void CollisionFilter::group(Collider* a, Collider* b) {
    if (a->ignoreGroup_ == 0 && b->ignoreGroup_ == 0) {
        uint32_t g = 0;
        if (!freeGroups_.empty()) {
            g = freeGroups_.back();
            freeGroups_.pop_back();
        } else if (nextGroup_ <= uint32_t(std::numeric_limits<int16_t>::max())) {
            g = nextGroup_++;
        } else {
            return;  // the pair stays a loose one
        }
        groups_[g] = {a, b};
        a->ignoreGroup_ = b->ignoreGroup_ = g;
        --a->looseIgnored_, --b->looseIgnored_;
    } else if (a->ignoreGroup_ == 0) {
        join(a, b->ignoreGroup_);
    } else if (b->ignoreGroup_ == 0) {
        join(b, a->ignoreGroup_);
    }
}

void CollisionFilter::join(Collider* c, uint32_t group) {
    std::vector<Collider*>& members = groups_[group];
    const std::vector<Collider*>& partners = partners_[c];
    auto inGroup = [group](const Collider* p) { return p->ignoreGroup_ == group; };
    // Joins only when ignored with every member. With a group of a and b, ignoring c with a gives
    // 1 of 2 and the pair stays loose; adding c with b gives 2 of 2. Then c drops two loose pairs,
    // and a and b one each.
    if (size_t(std::count_if(partners.begin(), partners.end(), inGroup)) != members.size()) return;
    for (Collider* p : partners)
        if (inGroup(p)) {
            --p->looseIgnored_, --c->looseIgnored_;
            touched_.push_back(p);
        }
    c->ignoreGroup_ = group;
    members.push_back(c);
}

void CollisionFilter::leaveGroup(Collider* c) {
    // Read before it is cleared, since the id is still needed to find the partners left behind and
    // the group's entry.
    const uint32_t group = c->ignoreGroup_;
    c->ignoreGroup_ = 0;
    if (auto it = partners_.find(c); it != partners_.end())
        for (Collider* p : it->second)
            if (p->ignoreGroup_ == group) {
                ++p->looseIgnored_, ++c->looseIgnored_;
                touched_.push_back(p);
            }
    touched_.push_back(c);
    auto g = groups_.find(group);
    std::vector<Collider*>& members = g->second;
    unlink(members, c);
    if (members.size() > 1) return;
    for (Collider* last : members) {
        last->ignoreGroup_ = 0;  // no pair of the group is left
        touched_.push_back(last);
    }
    groups_.erase(g);
    freeGroups_.push_back(group);  // no fixture keeps it once the touched ones are synced
}

// Fills the gap with the last entry, so the order of a list is not kept.
void CollisionFilter::unlink(std::vector<Collider*>& partners, const Collider* gone) {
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

int CollisionFilter::forget(Collider* collider) {
    // Leaving the group first makes all of this collider's pairs loose, so the loop below can
    // lower each partner's count in the same way.
    if (collider->ignoreGroup_ != 0) leaveGroup(collider);
    auto it = partners_.find(collider);
    if (it == partners_.end()) {
        syncTouched(false);
        return 0;
    }
    // Careful: unlinking a partner may erase its own entry, never this one.
    const std::vector<Collider*> partners = std::move(it->second);
    partners_.erase(it);
    for (Collider* p : partners) {
        ignored_.erase(makePair(collider, p));
        --p->looseIgnored_;
        unlinkPartner(p, collider);
        touched_.push_back(p);
    }
    collider->looseIgnored_ = 0;
    syncTouched(false);
    return int(partners.size());
}

}  // namespace eng
