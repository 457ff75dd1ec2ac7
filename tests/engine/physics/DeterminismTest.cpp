#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ios>

#include "PhysicsScene.hpp"
#include "engine/StateHash.hpp"

namespace eng::test {
namespace {

// Five chains of jointed boxes dropped at angles onto a floor, tangling as they land.
uint64_t runChains(int frameCount, bool* moved) {
    World world;
    GameObject& floor = world.create("floor");
    floor.setPosition({0, -0.5f});
    floor.addComponent<Collider>(ColliderDef::box({40, 1}));
    std::vector<GameObject*> links;
    for (int chain = 0; chain < 5; ++chain) {
        GameObject* previous = nullptr;
        for (int i = 0; i < 8; ++i) {
            GameObject& link = world.create("link");
            Vec2 along = Vec2{0.5f, 0}.rotated(float(chain * 25 - 50));
            // Chain 2, for example, starts at x = 2 * 1.5 - 3 = 0, y = 5 with angle 2 * 25 - 50 =
            // 0, and its links follow 0.5 apart.
            link.setPosition(Vec2{float(chain) * 1.5f - 3, 3 + float(chain)} + along * float(i));
            link.setRotation(float(chain * 25 - 50));
            link.addComponent<Rigidbody>();
            link.addComponent<Collider>(
                chain % 2 ? ColliderDef::box({0.5f, 0.12f})
                          : ColliderDef::capsule({0.55f, 0.14f}, CapsuleDirection::Horizontal));
            if (previous) {
                HingeDef h;
                h.connected = previous;
                // Half the link spacing backwards, which puts the hinge midway between this link
                // and the previous one.
                h.anchor = {-0.25f, 0};
                // Only the middle chain has angle limits, so limited and free hinges both take
                // part.
                h.useLimits = chain == 2;
                h.lowerAngle = -45;
                h.upperAngle = 45;
                link.addComponent<HingeJoint>(h);
            }
            links.push_back(&link);
            previous = &link;
        }
    }
    std::vector<Vec2> start;
    for (auto* l : links) start.push_back(l->position());
    for (int f = 0; f < frameCount; ++f) world.runFrame(kFrame);

    uint64_t hash = 1469598103934665603ull;  // FNV-1a over the exact bits
    // Mixes in a whole 32-bit word at a time; the order of calls matters, and even 0.0 and -0.0
    // give different hashes.
    auto mix = [&hash](float v) { hash = (hash ^ std::bit_cast<uint32_t>(v)) * 1099511628211ull; };
    *moved = false;
    for (size_t i = 0; i < links.size(); ++i) {
        mix(links[i]->position().x);
        mix(links[i]->position().y);
        mix(links[i]->rotation());
        *moved = *moved || distance(links[i]->position(), start[i]) > 0.5f;
    }
    return hash;
}

TEST(PhysicsDeterminism, TheSameJointedSceneEndsBitForBitTheSame) {
    bool moved1 = false, moved2 = false;
    uint64_t first = runChains(240, &moved1);
    uint64_t second = runChains(240, &moved2);
    EXPECT_TRUE(moved1 && moved2) << "the scene must actually move for the hash to mean anything";
    EXPECT_EQ(first, second);
    // Pinned: a compiler, a flag or a Box2D build that changes the simulation fails here, not
    // in a player's replay. When a change to the physics is meant, take the value the failure
    // prints (in hex) as the new pin, in the same commit as the change, and say why there.
    EXPECT_EQ(first, 0xc2d71810b3359af6ull) << std::hex << "0x" << first;
    bool movedShort = false;
    EXPECT_NE(runChains(239, &movedShort), first) << "one frame less must show in the hash";
}

// A pile of boxes and wheels dropped into a pit, to be built in a fresh world or after a past.
void buildPile(World& world) {
    for (float x : {-6.0f, 6.0f}) {
        GameObject& wall = world.create("wall");
        wall.setPosition({x, 3});
        wall.addComponent<Collider>(ColliderDef::box({1, 8}));
    }
    GameObject& floor = world.create("floor");
    floor.setPosition({0, -0.5f});
    floor.addComponent<Collider>(ColliderDef::box({14, 1}));
    for (int i = 0; i < 40; ++i) {
        GameObject& piece = world.create("piece");
        piece.setPosition({float(i % 8) * 1.1f - 4, 1 + float(i / 8) * 1.2f});
        piece.setRotation(float(i * 17 % 90));
        piece.addComponent<Rigidbody>();
        piece.addComponent<Collider>(i % 3 ? ColliderDef::box({0.8f, 0.5f})
                                           : ColliderDef::circle(0.4f));
    }
}

// What ran in the world before: a rain of boxes that lands, tumbles and is cleared away.
void livePast(World& world, int frames) {
    std::vector<GameObject*> past;
    for (int i = 0; i < 60; ++i) {
        GameObject& box = world.create("rain");
        box.setPosition({float(i % 12) * 0.7f - 4, 2 + float(i) * 0.4f});
        box.addComponent<Rigidbody>();
        box.addComponent<Collider>(ColliderDef::box({0.3f + 0.01f * float(i % 7), 0.3f}));
        past.push_back(&box);
    }
    GameObject& ground = world.create("ground");
    ground.addComponent<Collider>(ColliderDef::box({30, 1}));
    past.push_back(&ground);
    for (int f = 0; f < frames; ++f) world.runFrame(kFrame);
    for (auto* o : past) world.destroy(o);
    world.runFrame(kFrame);
}

uint64_t pileHash(World& world) {
    buildPile(world);
    for (int f = 0; f < 300; ++f) world.runFrame(kFrame);
    StateHash hash;
    hashWorldState(world, hash, HashClock::Left);
    return hash.value();
}

// Two machines in lockstep build the duel's scene after different pasts (one sat in the hub a
// minute, the other a second); a fresh physics world makes the scene play out alike on both.
TEST(PhysicsDeterminism, ASceneInAFreshWorldPlaysAlikeWhateverRanBefore) {
    World first;
    uint64_t clean = pileHash(first);
    for (int pastFrames : {45, 400}) {
        SCOPED_TRACE(pastFrames);
        World world;
        livePast(world, pastFrames);
        EXPECT_TRUE(world.physics().startAfresh());
        EXPECT_EQ(pileHash(world), clean);
        EXPECT_FALSE(world.physics().startAfresh()) << "refused while bodies are left";
    }
}

}  // namespace
}  // namespace eng::test
