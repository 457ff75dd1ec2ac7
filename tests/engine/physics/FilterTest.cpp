#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>

#include "PhysicsScene.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/CollisionFilter.hpp"

namespace eng::test {
namespace {

constexpr int kBallLayer = 8;

// Two ways of keeping the ball and the floor apart.
struct IgnoreCase {
    const char* name;
    void (*apply)(PhysicsWorld& physics, Collider& ball, Collider& floor, bool ignore);
};

// The layer entry disregards the colliders it is given and relies on the ball being on kBallLayer
// and the floor on layer 0.
const IgnoreCase kIgnoreCases[] = {
    {"Pair", [](PhysicsWorld& p, Collider& b, Collider& f,
                bool ignore) { p.ignoreCollision(b, f, ignore); }},
    {"Layers", [](PhysicsWorld& p, Collider&, Collider&,
                  bool ignore) { p.ignoreLayerCollision(kBallLayer, 0, ignore); }},
};

class Ignoring : public PhysicsScene, public ::testing::WithParamInterface<IgnoreCase> {
  protected:
    GameObject* b = nullptr;
    ContactLog* log = nullptr;
    // Must run before ignore() or any use of b and log, which are null until then.
    void drop(Vec2 at) {
        b = &world.create("ball");
        b->setLayer(kBallLayer);
        b->setPosition(at);
        b->addComponent<Rigidbody>();
        b->addComponent<Collider>(ColliderDef::circle(0.5f));
        log = &b->addComponent<ContactLog>();
    }
    void ignore(bool on) { GetParam().apply(physics(), collider(*b), collider(*floor), on); }
};

TEST_P(Ignoring, IgnoredBeforehandMakesNoContact) {
    drop({0, 1});
    ignore(true);
    frames(40);
    EXPECT_TRUE(log->begun.empty());
    EXPECT_TRUE(floorLog->begun.empty());
    EXPECT_LT(b->position().y, -1.0f);
}

TEST_P(Ignoring, IgnoringATouchingPairEndsTheContactAndTheBodyFallsThrough) {
    drop({0, 0.5f});
    frames(120);  // long enough for the ball to fall asleep on the floor
    ASSERT_EQ(log->begun.size(), 1u);
    ASSERT_FALSE(rb(*b).isAwake());

    // The ball is asleep here, so ignoring the pair must also wake it, or it would hang in place
    // with nothing under it.
    ignore(true);
    frames(2);
    EXPECT_EQ(log->ended.size(), 1u);
    EXPECT_EQ(floorLog->ended.size(), 1u);
    frames(45);
    EXPECT_LT(b->position().y, -1.0f);

    // Allowed again once the ball is lodged in the floor: the pair touches anew.
    ignore(false);
    // Clears the speed gained in the fall, so the ball is still in the floor when the contact is
    // looked for.
    rb(*b).setVelocity({});
    // With its centre at the floor's top, the ball of radius 0.5 overlaps at once and needs no
    // fall to touch.
    b->setPosition({0, 0});
    frames(2);
    EXPECT_EQ(log->begun.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Ways, Ignoring, ::testing::ValuesIn(kIgnoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

using LayerChange = PhysicsScene;

TEST_F(LayerChange, MovingAnObjectToAnIgnoredLayerEndsItsContacts) {
    // Set while the ball is still on its first layer, so the contact begins normally and only the
    // later setLayer() ends it.
    physics().ignoreLayerCollision(kBallLayer, 0);
    GameObject& b = ball("ball", {0, 0.5f});
    auto& log = b.addComponent<ContactLog>();
    frames(30);
    ASSERT_EQ(log.begun.size(), 1u);
    b.setLayer(kBallLayer);
    frames(45);
    EXPECT_EQ(log.ended.size(), 1u);
    EXPECT_LT(b.position().y, -1.0f);
}

// Box2D reads the filter's groups from the fixtures, so every fixture must follow a change,
// also of colliders other than the pair changed: a member leaving a group (its partners now
// have a loose pair), a group ending with a member destroyed and its id going to a new group, a
// layer change. The pieces float apart while the pairs change, then are brought together:
// exactly the pairs not ignored (and on layers that meet) must begin touching.
using GroupedPieces = PhysicsScene;

TEST_F(GroupedPieces, BeginTouchingExactlyWhereThePairsAndLayersAllow) {
    constexpr int kPieces = 8, kGone = 4, kOtherLayer = 7;
    physics().setGravity({0, 0});
    physics().ignoreLayerCollision(kBallLayer, 0);
    std::array<GameObject*, kPieces> piece{};
    std::array<ContactLog*, kPieces> log{};
    for (int k = 0; k < kPieces; ++k) {
        piece[k] = &body("piece", {3.0f * float(k), 5}, ColliderDef::box({1, 1}));
        log[k] = &piece[k]->addComponent<ContactLog>();
    }
    std::set<std::pair<int, int>> ignored;
    auto ignore = [&](int a, int b, bool on) {
        physics().ignoreCollision(collider(*piece[a]), collider(*piece[b]), on);
        if (on)
            ignored.insert(std::minmax(a, b));
        else
            ignored.erase(std::minmax(a, b));
    };
    auto clique = [&](std::initializer_list<int> members) {
        for (int a : members)
            for (int b : members)
                if (a != b) ignore(a, b, true);
    };
    clique({0, 1, 2});
    clique({3, kGone});
    ignore(0, 3, true);  // a loose pair between two groups
    frames(2);
    ignore(0, 1, false);          // 1 leaves the group: 1 and 2 are a loose pair now
    world.destroy(piece[kGone]);  // the group ends; its id is free for the next one
    frames(1);
    clique({5, 6});
    piece[kOtherLayer]->setLayer(kBallLayer);  // meets nothing on layer 0 any more
    frames(2);

    for (int k = 0; k < kPieces; ++k) {
        if (k == kGone) continue;
        piece[k]->setPosition({0, 5});
        rb(*piece[k]).setVelocity({});
    }
    frames(3);
    for (int a = 0; a < kPieces; ++a)
        for (int b = a + 1; b < kPieces; ++b) {
            if (a == kGone || b == kGone) continue;
            bool met = std::any_of(log[a]->begun.begin(), log[a]->begun.end(), [&](auto& c) {
                return c.otherCollider == &collider(*piece[b]);
            });
            bool allowed = !ignored.contains({a, b}) && b != kOtherLayer;
            EXPECT_EQ(met, allowed) << "pieces " << a << " and " << b;
        }
}

TEST(PhysicsLayers, MatrixIsSymmetricAndRefusesLayersOutsideTheRange) {
    World world;
    PhysicsWorld& p = world.physics();
    EXPECT_TRUE(p.layersCollide(3, 7));
    p.ignoreLayerCollision(3, 7);
    EXPECT_FALSE(p.layersCollide(3, 7));
    EXPECT_FALSE(p.layersCollide(7, 3));
    EXPECT_TRUE(p.layersCollide(3, 3));
    // Undone with the layers swapped, which works only if both orders name the same entry.
    p.ignoreLayerCollision(7, 3, false);
    EXPECT_TRUE(p.layersCollide(3, 7));

    // Emptied first, so the message found below must come from this call.
    Log::clear();
    // 32 is the first value past the range; the query with -1 below tests the lower end and must
    // answer false.
    p.ignoreLayerCollision(32, 0);
    EXPECT_TRUE(Log::contains("layer 32 is outside 0..31"));
    EXPECT_FALSE(p.layersCollide(-1, 0));
}

}  // namespace
}  // namespace eng::test

namespace {

// Forgetting a collider drops its pairs and only those, however many others there are, and
// leaves nothing of it behind to match a later collider at the same address.
TEST(CollisionFilter, ForgettingAColliderDropsItsPairsAndNoOthers) {
    eng::CollisionFilter filter;
    // Colliders outside any world: the filter keeps its answers on them and reads nothing else.
    eng::Collider colliders[4];
    auto c = [&](int k) { return &colliders[k]; };
    EXPECT_TRUE(filter.setPairIgnored(c(0), c(1), true));
    EXPECT_FALSE(filter.setPairIgnored(c(1), c(0), true)) << "one pair, either way round";
    EXPECT_TRUE(filter.setPairIgnored(c(0), c(2), true));
    EXPECT_TRUE(filter.setPairIgnored(c(1), c(2), true));
    EXPECT_TRUE(filter.setPairIgnored(c(2), c(3), true));
    EXPECT_TRUE(filter.setPairIgnored(c(2), c(3), false));
    EXPECT_EQ(filter.forget(c(3)), 0) << "its one pair was let go already";
    EXPECT_EQ(filter.forget(c(0)), 2);
    EXPECT_FALSE(filter.pairIgnored(c(0), c(1)));
    EXPECT_FALSE(filter.pairIgnored(c(2), c(0)));
    EXPECT_TRUE(filter.pairIgnored(c(2), c(1)));
    EXPECT_EQ(filter.forget(c(0)), 0);
    EXPECT_EQ(filter.forget(c(1)), 1);
    EXPECT_EQ(filter.forget(c(2)), 0) << "its partners forgot it";
}

// The filter answers most questions from groups of colliders that ignore each other, kept on
// the colliders; whatever way pairs come and go, every answer must be the one the plain set of
// pairs gives. Ragdoll-like cliques are built pair by pair (in both orders, as scripts do), shots
// ignore a clique's members, and pairs are let go and colliders forgotten at random.
TEST(CollisionFilter, GroupedAnswersAlwaysMatchThePairsAsked) {
    constexpr int kColliders = 24;
    eng::RandomStream random(7);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        eng::CollisionFilter filter;
        eng::Collider colliders[kColliders];
        std::set<std::pair<int, int>> pairs;  // the model: what was asked for and not undone
        auto set = [&](int a, int b, bool ignore) {
            if (a == b) return;
            auto key = std::minmax(a, b);
            bool changed = ignore ? pairs.insert(key).second : pairs.erase(key) > 0;
            EXPECT_EQ(filter.setPairIgnored(&colliders[a], &colliders[b], ignore), changed);
        };
        for (int op = 0; op < 300; ++op) {
            int kind = random.range(0, 10);
            int a = random.range(0, kColliders), b = random.range(0, kColliders);
            if (kind < 3) {  // a clique of up to six, every ordered pair
                int first = random.range(0, kColliders - 6), size = random.range(2, 7);
                for (int i = first; i < first + size; ++i)
                    for (int j = first; j < first + size; ++j) set(i, j, true);
            } else if (kind < 6) {
                set(a, b, true);
            } else if (kind < 9) {
                set(a, b, false);
            } else {
                int dropped = 0;
                for (auto it = pairs.begin(); it != pairs.end();)
                    if (it->first == a || it->second == a) {
                        it = pairs.erase(it);
                        ++dropped;
                    } else {
                        ++it;
                    }
                EXPECT_EQ(filter.forget(&colliders[a]), dropped);
            }
            for (int i = 0; i < kColliders; ++i)
                for (int j = 0; j < kColliders; ++j)
                    ASSERT_EQ(filter.pairIgnored(&colliders[i], &colliders[j]),
                              i != j && pairs.contains(std::minmax(i, j)))
                        << "op " << op << ": " << i << " and " << j;
        }
    }
}

}  // namespace
