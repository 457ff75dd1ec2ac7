#pragma once
// A small fight world for the combat scripts: the test kit's world without input, the real effect
// templates, a main camera carrying their names, and builders for limbs, fighters and enemies, all
// made inside one scene so that the created hooks see the finished objects as in the game.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/effects/Effects.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/combat/DamagedImg.hpp"
#include "game/combat/SmoothCamera.hpp"
#include "game/state/Names.hpp"
#include "game/state/SharedFlags.hpp"
#include "support/GameWorld.hpp"

namespace hf::test {

inline constexpr float kFrame = kFrameSeconds;

enum class LimbKind { Head, Arm, Body, Leg };

class CombatWorld : public ::testing::Test, public GameWorld {
  protected:
    CombatWorld() : GameWorld({.seed = 1234, .input = false}) {}

    eng::TexturePtr normalArt = eng::Texture::make("limb", 4, 4, eng::Color::rgb(0xDDDDDD));
    eng::TexturePtr bruisedArt =
        eng::Texture::make("limb-bruised", 4, 4, eng::Color::rgb(0x7B3F8C));

    void SetUp() override { content::registerEffectTemplates(world); }

    // Builds a scene of this name: the camera, then whatever `build` makes.
    void loadScene(std::string_view name, const std::function<void(eng::World&)>& build) {
        world.registerScene(std::string(name), [build](eng::World& w) {
            eng::GameObject& camera = w.create("Main Camera");
            camera.addComponent<eng::Camera>(6.0f);
            content::setEffectTemplateNames(camera.addComponent<SmoothCamera>());
            build(w);
        });
        ASSERT_TRUE(world.loadSceneNow(name));
    }

    // A small ball without gravity, tagged as a limb of some side, that only contacts move.
    static eng::GameObject& ball(eng::World& w, const char* name, std::string_view tag,
                                 eng::Vec2 at) {
        eng::GameObject& o = w.create(name);
        o.setTag(std::string(tag));
        o.setPosition(at);
        o.addComponent<eng::Rigidbody>(eng::RigidbodyDef{.gravityScale = 0});
        o.addComponent<eng::Collider>(eng::ColliderDef::circle(0.2f));
        return o;
    }
    static float vx(eng::GameObject& o) { return o.getComponent<eng::Rigidbody>()->velocity().x; }

    // A limb with a sprite, a body without gravity (so nothing falls out of place), a box
    // collider and a DamagedImg of one kind.
    eng::GameObject& limb(eng::World& w, eng::GameObject* parent, std::string name,
                          std::string_view tag, LimbKind kind, eng::Vec2 at) {
        eng::GameObject& o = w.create(std::move(name), parent);
        o.setTag(std::string(tag));
        o.setPosition(at);
        o.addComponent<eng::SpriteRenderer>(normalArt, eng::Vec2{0.3f, 0.4f});
        o.addComponent<eng::Rigidbody>(eng::RigidbodyDef{.gravityScale = 0});
        o.addComponent<eng::Collider>(eng::ColliderDef::box({0.3f, 0.4f}));
        auto& img = o.addComponent<DamagedImg>();
        img.isHead = kind == LimbKind::Head;
        img.isHend = kind == LimbKind::Arm;
        img.isBody = kind == LimbKind::Body;
        img.isLeg = kind == LimbKind::Leg;
        img.DamagedSprite = bruisedArt;
        return o;
    }

    // The report the engine hands to `self` when it starts touching `other` at `point`.
    static eng::Collision contact(eng::GameObject& self, eng::GameObject& other, eng::Vec2 point) {
        eng::Collision c;
        c.other = &other;
        c.collider = self.getComponent<eng::Collider>();
        c.otherCollider = other.getComponent<eng::Collider>();
        c.points[0] = point;
        c.pointCount = 1;
        return c;
    }
    // Both sides of a new contact, `a` first, as the engine delivers them.
    static void touch(eng::GameObject& a, eng::GameObject& b, bool toA = true, bool toB = true) {
        eng::Vec2 point = (a.position() + b.position()) * 0.5f;
        if (toA) a.getComponent<DamagedImg>()->onContactBegun(contact(a, b, point));
        if (toB) b.getComponent<DamagedImg>()->onContactBegun(contact(b, a, point));
    }

    int countNamed(std::string_view name) const {
        int n = 0;
        for (auto* o : world.objects())
            if (!o->destroyPending() && o->name() == name) ++n;
        return n;
    }
    int clones(std::string_view templateName) const {
        return countNamed(std::string(templateName) + "(Clone)");
    }
    int hitPictures() const {
        return clones(content::effects::kHeadKick) + clones(content::effects::kHandKick) +
               clones(content::effects::kBodyKick) + clones(content::effects::kLegKick);
    }
    bool bruised(eng::GameObject& o) const {
        return o.getComponent<eng::SpriteRenderer>()->texture == bruisedArt;
    }
};

}  // namespace hf::test
