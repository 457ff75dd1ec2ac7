/*
 * Gives the physics tests a world with a floor, short ways to make bodies, and two clocks to run
 * it by. Tests place objects with body or ball, advance with frames or steps, and then read the
 * components back through rb and collider. The floor carries a ContactLog, so its contacts can be
 * looked up after the run.
 */
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace eng::test {

constexpr float kFrame = 1.0f / 60;

// Keeps every report an object received.
struct ContactLog : Component {
    std::vector<Collision> begun, ended;
    std::vector<TriggerContact> triggers;
    void onContactBegun(const Collision& c) override { begun.push_back(c); }
    void onContactEnded(const Collision& c) override { ended.push_back(c); }
    void onTriggerEntered(const TriggerContact& t) override { triggers.push_back(t); }
};

// A headless world with a floor whose top is at y = 0.
class PhysicsScene : public ::testing::Test {
  protected:
    World world;
    GameObject* floor = nullptr;
    ContactLog* floorLog = nullptr;

    void SetUp() override {
        floor = &world.create("floor");
        // The floor is 1 unit thick, so its centre lies half a unit below y = 0.
        floor->setPosition({0, -0.5f});
        floor->addComponent<Collider>(ColliderDef::box({40, 1}));
        floorLog = &floor->addComponent<ContactLog>();
    }

    PhysicsWorld& physics() { return world.physics(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.runFrame(kFrame);
    }
    // Runs frames until the physics has stepped `n` more times.
    void steps(int n) {
        // Frames and physics steps do not pair up, so the step counter is watched instead of
        // counting frames. The world's time must be running, or the loop never ends.
        uint64_t target = physics().stepCount() + uint64_t(n);
        while (physics().stepCount() < target) world.runFrame(kFrame);
    }

    GameObject& body(const char* name, Vec2 at, const ColliderDef& shape,
                     const RigidbodyDef& def = {}) {
        GameObject& o = world.create(name);
        // The position is set before the Rigidbody is added, so the body starts there instead of
        // being moved afterwards.
        o.setPosition(at);
        o.addComponent<Rigidbody>(def);
        o.addComponent<Collider>(shape);
        return o;
    }
    GameObject& ball(const char* name, Vec2 at, float radius = 0.5f, const RigidbodyDef& def = {}) {
        return body(name, at, ColliderDef::circle(radius), def);
    }
    // The object must have a Rigidbody, since the pointer is dereferenced unchecked.
    static Rigidbody& rb(GameObject& o) { return *o.getComponent<Rigidbody>(); }
    static Collider& collider(GameObject& o) { return *o.getComponent<Collider>(); }
};

}  // namespace eng::test
