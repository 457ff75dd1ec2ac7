#include "content/fighters/weapons/Weapons.hpp"

#include <string>
#include <vector>

#include "content/fighters/Fighters.hpp"
#include "content/fighters/weapons/WeaponArt.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/arena/GunSound.hpp"
#include "game/arena/weapons/Bullet.hpp"
#include "game/arena/weapons/BulletEgg.hpp"
#include "game/arena/weapons/DualS.hpp"
#include "game/arena/weapons/Egg.hpp"
#include "game/arena/weapons/Gun.hpp"
#include "game/arena/weapons/Hammer.hpp"
#include "game/arena/weapons/Knife.hpp"
#include "game/arena/weapons/Stick.hpp"
#include "game/campaign/WeaponLVL.hpp"
#include "game/state/Names.hpp"

namespace content {
namespace {

using eng::ColliderDef;
using eng::Vec2;

enum class Kind { Melee, Bow, Launcher };
enum class Marker { None, Hammer, Knife, DualS };

// One weapon. Its frame has the grip at the origin and the weapon pointing along +x, which is
// forward while the arm hangs down. The shape has no density: the limbs' masses are fixed, and
// a weapon must not shift the arm's balance, only lengthen its reach.
struct WeaponPlan {
    std::string_view name;
    WeaponArt art;
    Kind kind;
    ColliderDef shape;
    int dmg = 0;  // melee: health taken per contact
    Marker marker = Marker::None;
    std::string_view shot;  // shooters: the projectile template
    float timeMax = 0;      // shooters: seconds between shots
    Vec2 muzzle;            // shooters: where the shot leaves
};

// Where the fist closes on the near lower arm (the forearm is 0.40 long, centred on its object).
constexpr Vec2 kGrip{0, -0.16f};
constexpr int kWeaponOrderAboveFighter = 8;  // over the torso, under the near arm

// Shots: a light arrow at 14 m/s falling at half gravity flies nearly flat across the arena;
// the egg leaves at 10 m/s under full gravity and lobs. Both start with a single push of
// `speed` newtons over one 0.02 s physics step.
constexpr float kArrowMass = 0.05f, kArrowSpeed = 35;
constexpr float kEggMass = 0.08f, kEggSpeed = 40;

ColliderDef outline(std::vector<Vec2> points) {
    return ColliderDef::polygon(std::move(points));
}

// Reach grows with damage: the stick is quick and short, the super sword long and hard.
const std::vector<WeaponPlan>& weaponPlans() {
    static const std::vector<WeaponPlan> kPlans = {
        {"Stick", WeaponArt::Stick, Kind::Melee, ColliderDef::box({0.86f, 0.08f}, {0.33f, 0}), 6},
        {"Motuga", WeaponArt::Motuga, Kind::Melee,
         outline({{-0.1f, -0.04f},
                  {0.44f, -0.04f},
                  {0.45f, -0.11f},
                  {0.57f, -0.17f},
                  {0.69f, -0.11f},
                  {0.74f, 0},
                  {0.69f, 0.11f},
                  {0.57f, 0.17f},
                  {0.45f, 0.11f},
                  {0.44f, 0.04f},
                  {-0.1f, 0.04f}}),
         10, Marker::Hammer},
        {"Kirka", WeaponArt::Kirka, Kind::Melee,
         outline({{-0.1f, -0.04f},
                  {0.58f, -0.04f},
                  {0.56f, -0.28f},
                  {0.7f, -0.14f},
                  {0.73f, 0},
                  {0.7f, 0.14f},
                  {0.56f, 0.28f},
                  {0.58f, 0.04f},
                  {-0.1f, 0.04f}}),
         8},
        {"Sword", WeaponArt::Sword, Kind::Melee, ColliderDef::box({1.04f, 0.1f}, {0.4f, 0}), 12,
         Marker::Knife},
        {"Luk",
         WeaponArt::Luk,
         Kind::Bow,
         ColliderDef::box({0.2f, 0.84f}, {-0.06f, 0}),
         0,
         Marker::None,
         weapons::kArrow,
         1.1f,
         {0.34f, 0}},
        {"Molot", WeaponArt::Molot, Kind::Melee,
         outline({{-0.1f, -0.045f},
                  {0.5f, -0.045f},
                  {0.5f, -0.19f},
                  {0.76f, -0.19f},
                  {0.76f, 0.19f},
                  {0.5f, 0.19f},
                  {0.5f, 0.045f},
                  {-0.1f, 0.045f}}),
         14, Marker::Hammer},
        {"Kosa", WeaponArt::Kosa, Kind::Melee,
         outline({{-0.22f, -0.035f},
                  {0.6f, -0.035f},
                  {0.5f, -0.38f},
                  {0.9f, -0.14f},
                  {0.99f, 0},
                  {0.99f, 0.035f},
                  {-0.22f, 0.035f}}),
         16, Marker::Knife},
        {"SuperSword", WeaponArt::SuperSword, Kind::Melee,
         ColliderDef::box({1.32f, 0.16f}, {0.52f, 0}), 20, Marker::DualS},
        {"Egg",
         WeaponArt::Egg,
         Kind::Launcher,
         ColliderDef::box({0.62f, 0.2f}, {0.17f, 0.06f}),
         0,
         Marker::None,
         weapons::kEggShot,
         1.6f,
         {0.6f, 0.06f}},
    };
    return kPlans;
}

void addMarker(eng::GameObject& o, Marker marker) {
    switch (marker) {
        case Marker::None:
            break;
        case Marker::Hammer:
            o.addComponent<hf::Hammer>();
            break;
        case Marker::Knife:
            o.addComponent<hf::Knife>();
            break;
        case Marker::DualS:
            o.addComponent<hf::DualS>();
            break;
    }
}

void addShooter(eng::World& w, eng::GameObject& o, const WeaponPlan& plan) {
    eng::GameObject& muzzle = w.create("Spawn", &o);
    muzzle.setLocalPosition(plan.muzzle);
    hf::Shooter& shooter = plan.kind == Kind::Bow
                               ? static_cast<hf::Shooter&>(o.addComponent<hf::Gun>())
                               : o.addComponent<hf::Egg>();
    shooter.bullet = std::string(plan.shot);
    shooter.Spawn = &muzzle;
    shooter.timeMax = plan.timeMax;
}

eng::GameObject& buildWeapon(eng::World& w, eng::GameObject& hand, const WeaponPlan& plan,
                             int sortingOrder) {
    eng::GameObject& o = w.create(std::string(plan.name), &hand);
    o.setLayer(hf::layers::kLayer9);
    o.setLocalPosition(kGrip);
    o.setActive(false);
    o.addComponent<eng::SpriteRenderer>(weaponTexture(plan.art), weaponSpriteSize(plan.art))
        .sortingOrder = sortingOrder + kWeaponOrderAboveFighter;
    ColliderDef shape = plan.shape;
    shape.density = 0;
    shape.friction = 0.3f;
    o.addComponent<eng::Collider>(shape);
    if (plan.kind == Kind::Melee)
        o.addComponent<hf::Stick>().dmg = plan.dmg;
    else
        addShooter(w, o, plan);
    addMarker(o, plan.marker);
    return o;
}

struct ShotPlan {
    std::string_view name;
    WeaponArt art;
    ColliderDef shape;
    float mass, gravityScale, speed;
    bool breaks;  // an egg breaks on impact, an arrow sticks
};

eng::GameObject& buildShot(eng::World& w, const ShotPlan& plan) {
    eng::GameObject& o = w.create(std::string(plan.name));
    o.setTag(std::string(hf::tags::kBullet));
    o.setLayer(hf::layers::kLayer9);
    o.addComponent<eng::SpriteRenderer>(weaponTexture(plan.art), weaponSpriteSize(plan.art))
        .sortingOrder = weapons::kShotOrder;
    // Turned by its script to face where it flies, never spun by what it grazes.
    auto& body = o.addComponent<eng::Rigidbody>(eng::RigidbodyDef{.mass = plan.mass,
                                                                  .gravityScale = plan.gravityScale,
                                                                  .fixedRotation = true,
                                                                  .bullet = true});
    auto& collider = o.addComponent<eng::Collider>(plan.shape);
    hf::Projectile& shot = plan.breaks
                               ? static_cast<hf::Projectile&>(o.addComponent<hf::BulletEgg>())
                               : o.addComponent<hf::Bullet>();
    shot.speed = plan.speed;
    shot.cp = &collider;
    shot.rb = &body;
    return o;
}

}  // namespace

void registerWeaponTemplates(eng::World& world) {
    using eng::CapsuleDirection;
    static const ShotPlan kShots[] = {
        {weapons::kArrow, WeaponArt::Arrow,
         ColliderDef::capsule({0.54f, 0.05f}, CapsuleDirection::Horizontal), kArrowMass, 0.5f,
         kArrowSpeed, false},
        {weapons::kEggShot, WeaponArt::EggShot,
         ColliderDef::capsule({0.22f, 0.16f}, CapsuleDirection::Horizontal), kEggMass, 1, kEggSpeed,
         true},
    };
    for (const ShotPlan& plan : kShots)
        world.registerTemplate(std::string(plan.name), [&plan](eng::World& w) -> eng::GameObject& {
            return buildShot(w, plan);
        });
}

void armWithWeapons(eng::World& w, const FighterRig& rig, int sortingOrder) {
    for (eng::GameObject* limb : rig.limbs)
        if (limb) limb->setLayer(hf::layers::kLayer10);
    eng::GameObject* hand = rig[Limb::HendDownR];
    if (!hand || !rig.root) return;
    auto& choice = rig.root->addComponent<hf::WeaponLVL>();
    const auto& plans = weaponPlans();
    for (size_t k = 0; k < plans.size() && k < choice.Weapons.size(); ++k)
        choice.Weapons[k] = &buildWeapon(w, *hand, plans[k], sortingOrder);
}

eng::GameObject& buildGunSound(eng::World& w) {
    eng::GameObject& o = w.create(std::string(weapons::kGunSound));
    auto& source = o.addComponent<eng::AudioSource>(shotClip());
    o.addComponent<hf::GunSound>().aud = &source;
    return o;
}

WeaponFacts weaponFacts(size_t slot) {
    const std::vector<WeaponPlan>& plans = weaponPlans();
    if (slot >= plans.size()) return {};
    const WeaponPlan& plan = plans[slot];
    switch (plan.kind) {
        case Kind::Bow:
            return {hf::Bullet::kDamage, plan.timeMax};
        case Kind::Launcher:
            return {hf::BulletEgg::kDamage, plan.timeMax};
        case Kind::Melee:
            break;
    }
    return {plan.dmg, 0};
}

}  // namespace content
