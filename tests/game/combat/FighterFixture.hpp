#pragma once
// The test kit's world for the fighter tests, with an optional floor and scene name, and fighters
// built from the real rig with their control script switched as the spawners switch them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "content/fighters/Fighters.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/combat/P1.hpp"
#include "game/combat/P2.hpp"
#include "game/combat/move.hpp"
#include "game/state/Names.hpp"
#include "support/GameWorld.hpp"

namespace hf::fighter_test {

inline constexpr float kFrame = test::kFrameSeconds;

class FighterWorld : public test::GameWorld {
  public:
    // Makes `name` the active scene (an empty one), as the fighter scripts read it.
    void enterScene(std::string_view name) {
        world.registerScene(std::string(name), [](eng::World&) {});
        world.loadSceneNow(name);
    }
    void noGravity() { world.physics().setGravity({0, 0}); }
    // A floor whose top is y = 0, and walls whose inner faces are at x = +-wallX.
    void arena(float wallX = 0) {
        solid("floor", {0, -0.5f}, {80, 1});
        if (wallX > 0)
            for (float side : {-1.0f, 1.0f}) solid("wall", {side * (wallX + 0.5f), 6}, {1, 14});
    }
    eng::GameObject& solid(const std::string& name, eng::Vec2 at, eng::Vec2 size) {
        eng::GameObject& o = world.create(name);
        o.setPosition(at);
        o.addComponent<eng::Collider>(eng::ColliderDef::box(size));
        return o;
    }

    // Fighter one or two of a two-fighter scene: root "P1"/"P2", head "P1Head"/"P2Head", `move`
    // off and the side's script on, as the spawner leaves them.
    content::FighterRig duelFighter(int side, eng::Vec2 at, int skin = 0) {
        content::FighterDef def;
        def.skin = skin;
        def.name = side == 1 ? "P1" : "P2";
        def.headName = std::string(side == 1 ? names::kP1Head : names::kP2Head);
        def.position = at;
        def.faceLeft = side == 2;
        content::FighterRig rig = content::buildFighter(world, def);
        rig.root->getComponent<move>()->setEnabled(false);
        if (side == 1)
            rig.root->getComponent<P1>()->setEnabled(true);
        else
            rig.root->getComponent<P2>()->setEnabled(true);
        return rig;
    }
    content::FighterRig soloFighter(eng::Vec2 at, bool scripts = true) {
        content::FighterDef def;
        def.position = at;
        def.playerScripts = scripts;
        return content::buildFighter(world, def);
    }

    // Runs frames until the physics has stepped once more.
    void untilStep() {
        uint64_t target = world.physics().stepCount() + 1;
        while (world.physics().stepCount() < target) world.runFrame(kFrame);
    }
};

inline eng::Vec2 momentum(const content::FighterRig& rig) {
    eng::Vec2 p;
    for (eng::GameObject* limb : rig.limbs) {
        auto* body = limb->getComponent<eng::Rigidbody>();
        p += body->velocity() * body->mass();
    }
    return p;
}

inline eng::HingeJoint& hinge(const content::FighterRig& rig, content::Limb limb) {
    return *rig[limb]->getComponent<eng::HingeJoint>();
}

}  // namespace hf::fighter_test
