#include "content/hazards/Hazards.hpp"

#include <string>
#include <vector>

#include "content/hazards/HazardArt.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/arena/Borders.hpp"
#include "game/arena/Bounce.hpp"
#include "game/arena/CircleBorder.hpp"
#include "game/arena/LaserDetect.hpp"
#include "game/arena/LaserMap.hpp"
#include "game/arena/Lasers.hpp"
#include "game/arena/OBJTransform.hpp"
#include "game/arena/Ships.hpp"
#include "game/state/Names.hpp"

namespace content {
namespace {

using eng::ColliderDef;
using eng::GameObject;
using eng::Vec2;
using eng::World;
using namespace hazards;

// Tuning. The bouncer's push acts for one physics step on the limb that touched it: 90 gives a
// head (0.6 kg) a 3 m/s kick and throws the whole fighter clearly, while a lone forearm's jolt
// stays small enough for its hinges to hold (see the hazard physics test).
constexpr float kBouncerForce = 90;
constexpr float kBouncerRestitution = 0.4f;
// Smooth, slippery spikes with a little spring: a limb that lands on them slides or bounces off
// instead of wedging between the teeth.
constexpr float kSpikesFriction = 0.1f;
constexpr float kSpikesRestitution = 0.25f;
// The swing ring outweighs a fighter (2 kg) so it is not stopped by one, and starts tilted so it
// swings once released.
constexpr float kRingMass = 4;
constexpr float kRingAngularDamping = 0.15f;
constexpr float kRingStartTilt = 35;  // degrees
constexpr float kMoverSpeed = 1.2f;
constexpr float kMoverReach = 1.5f;  // either side of where the clone is placed

eng::SpriteRenderer& sprite(GameObject& o, eng::TexturePtr art, int order = kPropOrder) {
    auto& s = o.addComponent<eng::SpriteRenderer>();
    s.setTexture(std::move(art), kPixelsPerUnit);
    s.sortingOrder = order;
    return s;
}

GameObject& buildLaserEmitter(World& w) {
    GameObject& emitter = w.create(std::string(kLaserEmitter));
    sprite(emitter, emitterArt());
    emitter.addComponent<eng::Collider>(ColliderDef::box(kEmitterSize));
    emitter.addComponent<eng::AudioSource>();
    GameObject& beam = w.create("Beam", &emitter);
    const float top = -kEmitterSize.y * 0.4f;  // the lens
    beam.setLocalPosition({0, top - kBeamLength / 2});
    beam.addComponent<eng::SpriteRenderer>(beamArt(), Vec2{kBeamWidth, kBeamLength}).sortingOrder =
        kBeamOrder;
    ColliderDef core = ColliderDef::box({kBeamCoreWidth, kBeamLength});
    core.trigger = true;
    beam.addComponent<eng::Collider>(core);
    beam.addComponent<hf::LaserMap>();
    auto& laser = emitter.addComponent<hf::LaserDetect>();
    laser.laser = &beam;
    laser.a1 = laserHum();
    return emitter;
}

GameObject& buildShockPost(World& w) {
    GameObject& post = w.create(std::string(kShockPost));
    sprite(post, postArt());
    post.addComponent<eng::Collider>(ColliderDef::box(kPostSize, {0, kPostSize.y / 2}));
    post.addComponent<hf::Lasers>();
    return post;
}

// The spikes' own object is named "Ships": fighters steered by the duel bot look for that name
// to keep away from them.
GameObject& buildSpikes(World& w, std::string_view name, bool hurtsEnemies) {
    GameObject& root = w.create(std::string(name));
    GameObject& strip = w.create(std::string(hf::names::kShips), &root);
    sprite(strip, spikesArt(false));
    const float half = kSpikesSize.x / 2, h = kSpikesSolidHeight;
    ColliderDef solid =
        ColliderDef::polygon({{-half, 0}, {half, 0}, {half - 0.1f, h}, {-half + 0.1f, h}});
    solid.friction = kSpikesFriction;
    solid.restitution = kSpikesRestitution;
    strip.addComponent<eng::Collider>(solid);
    auto& spikes = strip.addComponent<hf::Ships>();
    spikes.isAiDamaged = hurtsEnemies;
    spikes.normalS = spikesArt(false);
    spikes.bloodS = spikesArt(true);
    return root;
}

GameObject& buildBouncer(World& w) {
    GameObject& bumper = w.create(std::string(kBouncer));
    sprite(bumper, bumperArt());
    ColliderDef round = ColliderDef::circle(kBumperRadius);
    round.restitution = kBouncerRestitution;
    bumper.addComponent<eng::Collider>(round);
    bumper.addComponent<hf::Bounce>().force = kBouncerForce;
    return bumper;
}

struct Plank {
    Vec2 centre, size;
};

void buildLayout(World& w, GameObject& parent, const char* name, const std::vector<Plank>& planks) {
    GameObject& layout = w.create(name, &parent);
    for (const Plank& p : planks) {
        GameObject& plank = w.create("Plank", &layout);
        plank.setLocalPosition(p.centre);
        sprite(plank, platformArt(p.size));
        ColliderDef box = ColliderDef::box(p.size);
        box.friction = 0.6f;
        plank.addComponent<eng::Collider>(box);
    }
    parent.getComponent<hf::Borders>()->b.push_back(&layout);
}

// Three ways to furnish an 18 by 10 arena. Every plank leaves a fighter (2 tall) room to stand
// under or over it, and none blocks the middle of the floor where fighters start.
GameObject& buildBorderLayouts(World& w) {
    GameObject& root = w.create(std::string(kBorderLayouts));
    root.addComponent<hf::Borders>();
    buildLayout(w, root, "Ledges",
                {{{-6.5f, 3.4f}, {3, 0.3f}}, {{6.5f, 3.4f}, {3, 0.3f}}, {{0, 6}, {3.5f, 0.3f}}});
    buildLayout(w, root, "Steps",
                {{{-6, 2.6f}, {2.6f, 0.3f}}, {{0, 4.4f}, {2.6f, 0.3f}}, {{6, 6.2f}, {2.6f, 0.3f}}});
    buildLayout(w, root, "Pillars",
                {{{-7.5f, 0.7f}, {1, 1.4f}}, {{7.5f, 0.7f}, {1, 1.4f}}, {{0, 6.2f}, {5, 0.3f}}});
    return root;
}

// The thick arc of the ring, in the ring's frame (the pivot at the origin, y up).
std::vector<Vec2> ringOutline() {
    const int steps = 10;
    const float outer = kRingRadius, inner = kRingRadius - kRingThickness;
    std::vector<Vec2> points;
    for (int k = 0; k <= steps; ++k) {
        float a = -90 - kRingHalfAngle + 2 * kRingHalfAngle * float(k) / steps;
        points.push_back(eng::unitAt(a) * outer);
    }
    for (int k = steps; k >= 0; --k) {
        float a = -90 - kRingHalfAngle + 2 * kRingHalfAngle * float(k) / steps;
        points.push_back(eng::unitAt(a) * inner);
    }
    return points;
}

GameObject& buildSwingRing(World& w) {
    GameObject& root = w.create(std::string(kSwingRing));
    sprite(w.create("Pivot", &root), pivotArt(), kPropOrder + 1);
    GameObject& ring = w.create("Ring", &root);
    ring.setLocalRotation(kRingStartTilt);
    sprite(ring, ringArt());
    ring.addComponent<eng::Rigidbody>(eng::RigidbodyDef{
        .mass = kRingMass, .angularDamping = kRingAngularDamping, .canSleep = false});
    ColliderDef arc = ColliderDef::polygon(ringOutline());
    arc.friction = 0.4f;
    ring.addComponent<eng::Collider>(arc);
    ring.addComponent<eng::HingeJoint>(eng::HingeDef{});  // pinned to the world at the pivot
    ring.addComponent<hf::CircleBorder>();
    return root;
}

GameObject& buildMover(World& w) {
    GameObject& root = w.create(std::string(kMover));
    GameObject& platform = w.create("Platform", &root);
    sprite(platform, moverArt());
    platform.addComponent<eng::Rigidbody>(eng::RigidbodyDef{.type = eng::BodyType::Kinematic});
    ColliderDef box = ColliderDef::box(kMoverSize);
    box.friction = 0.8f;
    platform.addComponent<eng::Collider>(box);
    auto& path = platform.addComponent<hf::OBJTransform>();
    path.dot = {{-kMoverReach, 0, 0}, {kMoverReach, 0, 0}};
    path.speed = kMoverSpeed;
    return root;
}

}  // namespace

void registerHazardTemplates(World& world) {
    world.registerTemplate(std::string(kLaserEmitter), buildLaserEmitter);
    world.registerTemplate(std::string(kShockPost), buildShockPost);
    world.registerTemplate(std::string(kSpikes),
                           [](World& w) -> GameObject& { return buildSpikes(w, kSpikes, false); });
    world.registerTemplate(std::string(kSpikesAll), [](World& w) -> GameObject& {
        return buildSpikes(w, kSpikesAll, true);
    });
    world.registerTemplate(std::string(kBouncer), buildBouncer);
    world.registerTemplate(std::string(kBorderLayouts), buildBorderLayouts);
    world.registerTemplate(std::string(kSwingRing), buildSwingRing);
    world.registerTemplate(std::string(kMover), buildMover);
}

hf::OBJTransform* moverPath(GameObject& mover) {
    GameObject* platform = mover.findChild("Platform");
    return platform ? platform->getComponent<hf::OBJTransform>() : nullptr;
}

}  // namespace content
