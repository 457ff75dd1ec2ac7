#include <gtest/gtest.h>

#include <memory>

#include "WeaponFixture.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "game/arena/GunSound.hpp"
#include "game/arena/weapons/Egg.hpp"
#include "game/arena/weapons/Gun.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf::test {
namespace {

using content::weapons::kArrow;
using content::weapons::kEggShot;

// At 60 frames a second the shooter's count passes 0.51 s on the 31st frame after each shot.
constexpr float kPeriod = 0.51f;
constexpr int kFramesPerShot = 31;

// A weapon at the origin whose solid body covers its own muzzle, as a real one's may.
Shooter& addShooter(eng::World& w, eng::GameObject& weapon, bool egg) {
    weapon.addComponent<eng::Collider>(eng::ColliderDef::box({0.8f, 0.2f}));
    eng::GameObject& muzzle = w.create("Spawn", &weapon);
    muzzle.setLocalPosition({0.3f, 0});
    Shooter& shooter =
        egg ? static_cast<Shooter&>(weapon.addComponent<Egg>()) : weapon.addComponent<Gun>();
    shooter.bullet = std::string(egg ? kEggShot : kArrow);
    shooter.Spawn = &muzzle;
    shooter.timeMax = kPeriod;
    return shooter;
}

// The bow and the egg launcher fire on their period from the muzzle along its right-hand side,
// mirrored with the weapon, clear of their own weapon; hidden, they stop.
TEST_F(WeaponWorld, AShownShooterFiresEveryPeriodAlongItsMuzzleAndAHiddenOneNever) {
    struct Row {
        bool egg;
        float rotation, scaleX;
        eng::Vec2 along;
    };
    for (Row r : {Row{false, 0, 1, {1, 0}}, Row{true, 90, 1, {0, 1}}, Row{false, 0, -1, {-1, 0}},
                  Row{true, 0, -1, {-1, 0}}}) {
        SCOPED_TRACE(std::string(r.egg ? "egg" : "bow") + " turned " + std::to_string(r.rotation) +
                     " scaled " + std::to_string(r.scaleX));
        eng::GameObject* weapon = nullptr;
        loadScene(kLevel, [&](eng::World& w) {
            weapon = &w.create("Weapon");
            weapon->setLocalRotation(r.rotation);
            weapon->setLocalScale({r.scaleX, 1});
            addShooter(w, *weapon, r.egg);
        });
        world.physics().setGravity({0, 0});
        const std::string_view shotName = r.egg ? kEggShot : kArrow;
        frames(kFramesPerShot - 1);
        EXPECT_EQ(clones(shotName), 0);
        EXPECT_FALSE(match().sounds.shot);
        frames(1);
        ASSERT_EQ(clones(shotName), 1);
        EXPECT_TRUE(match().sounds.shot);
        eng::ObjectRef shot = world.find(std::string(shotName) + "(Clone)");
        eng::Vec2 muzzle = weapon->findChild("Spawn")->position();
        EXPECT_NEAR((shot->position() - muzzle).length(), 0, 1e-4f);

        match().sounds.shot = false;
        frames(10);
        ASSERT_TRUE(inFlight(shot)) << "the shot must not land in its own weapon";
        eng::Vec2 v = flight(*shot).rb->velocity();
        EXPECT_NEAR(v.x / v.length(), r.along.x, 1e-3f);
        EXPECT_NEAR(v.y / v.length(), r.along.y, 1e-3f);
        frames(kFramesPerShot - 11);
        EXPECT_EQ(clones(shotName), 1);
        frames(1);
        EXPECT_EQ(clones(shotName), 2) << "the count starts again at each shot";
        EXPECT_TRUE(match().sounds.shot);

        weapon->setActive(false);
        match().sounds.shot = false;
        frames(4 * kFramesPerShot);
        EXPECT_EQ(clones(shotName), 2);
        EXPECT_FALSE(match().sounds.shot);
    }
}

// A base, so that the device is made before the kit's world and outlives it.
struct SilentDevice {
    std::unique_ptr<eng::AudioDevice> device = eng::AudioDevice::open(true);
};

// The shot sound on a silent device that keeps real voice states, so that a clip ends by itself.
class ShotSound : public ::testing::Test, protected SilentDevice, public GameWorld {
  protected:
    ShotSound() : GameWorld({.input = false}) {}

    eng::AudioSource* source = nullptr;

    void SetUp() override {
        device->attachTo(world);
        content::registerWeaponTemplates(world);
    }

    void load(int shooters) {
        world.registerScene(std::string(kLevel), [this, shooters](eng::World& w) {
            source = content::buildGunSound(w).getComponent<eng::AudioSource>();
            for (int k = 0; k < shooters; ++k)
                addShooter(w, w.create("Weapon" + std::to_string(k)), false);
        });
        ASSERT_TRUE(world.loadSceneNow(kLevel));
    }
};

TEST_F(ShotSound, WithEffectsOffTheShotWaitsAndPlaysOnceWhenTheyAreSwitchedOn) {
    store->setInt(keys::kSFX, 1);
    load(0);
    match().sounds.shot = true;
    frames(30);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(match().sounds.shot) << "the request waits";
    EXPECT_EQ(device->activeVoices(), 0);

    store->setInt(keys::kSFX, 0);
    frames(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(match().sounds.shot);
    EXPECT_EQ(device->activeVoices(), 1);
    frames(60);
    EXPECT_FALSE(source->isPlaying()) << "the clip ended and nothing started it again";
    EXPECT_EQ(device->activeVoices(), 0);
}

TEST_F(ShotSound, TwoShotsInOneFrameGiveOneSound) {
    load(2);
    frames(kFramesPerShot - 1);
    EXPECT_EQ(device->activeVoices(), 0);
    frames(1);
    auto shots = [&] {
        int n = 0;
        for (auto* o : world.objects())
            if (!o->destroyPending() && o->name() == std::string(kArrow) + "(Clone)") ++n;
        return n;
    };
    ASSERT_EQ(shots(), 2);
    if (!source->isPlaying()) frames(1);  // the sound plays in the frame of the shots or the next
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(match().sounds.shot);
    EXPECT_EQ(device->activeVoices(), 1);
    frames(kFramesPerShot - 6);  // past the end of the clip, before the next shots
    EXPECT_FALSE(source->isPlaying()) << "one sound for both shots";
    EXPECT_EQ(device->activeVoices(), 0);
}

}  // namespace
}  // namespace hf::test
