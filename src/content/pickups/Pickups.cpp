#include "content/pickups/Pickups.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/PaintCache.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/arena/BlockDestroyer.hpp"
#include "game/arena/GeneratorMap.hpp"
#include "game/arena/pickups/AddGold.hpp"
#include "game/arena/pickups/AddHealth.hpp"
#include "game/arena/pickups/DamagedBonus.hpp"
#include "game/arena/pickups/P50.hpp"
#include "game/combat/FightBot.hpp"

namespace content {
namespace {

constexpr float kCoinSize = 0.7f;  // world units; a fighter stands about 2 tall
constexpr float kHealthSize = 0.8f;
constexpr float kEffectWidth = 1.6f;
constexpr float kHealthPulse = 0.6f;  // scale change per second

// The bumper hangs like a wrecking ball: a dynamic body swinging on a hinge above it, so a hit
// sends it out and gravity brings it back to where the level put it.
constexpr float kBumperRadius = 0.5f;
constexpr float kBumperRope = 1.6f;  // from the ball's centre up to its pivot
constexpr float kBumperDensity = 3;  // heavy enough not to fly round its pivot
constexpr float kBumperForce = 250;  // one physics step of this throws a limb well clear

eng::SpriteRenderer& sprite(eng::GameObject& o, eng::TexturePtr art, eng::Vec2 size, int order) {
    auto& s = o.addComponent<eng::SpriteRenderer>(std::move(art), size);
    s.sortingOrder = order;
    return s;
}

eng::GameObject& buildCoin(eng::World& w) {
    eng::GameObject& o = w.create(std::string(pickups::kCoin));
    sprite(o, coinPicture(), {kCoinSize, kCoinSize}, pickups::kPickupOrder);
    auto def = eng::ColliderDef::circle(kCoinSize / 2);
    def.trigger = true;
    o.addComponent<eng::Collider>(def);
    o.addComponent<hf::AddGold>().P50 = pickups::kCoinEffect;
    return o;
}

eng::GameObject& buildCoinEffect(eng::World& w) {
    eng::GameObject& o = w.create(std::string(pickups::kCoinEffect));
    eng::TexturePtr art = coinEffectPicture();
    float height = kEffectWidth * float(art->height()) / float(art->width());
    sprite(o, art, {kEffectWidth, height}, pickups::kCoinEffectOrder);
    auto& chime = o.addComponent<eng::AudioSource>(coinChime());
    o.addComponent<hf::P50>().aud = &chime;
    return o;
}

eng::GameObject& buildHealth(eng::World& w) {
    eng::GameObject& o = w.create(std::string(pickups::kHealth));
    sprite(o, healthPicture(), {kHealthSize, kHealthSize}, pickups::kPickupOrder);
    auto def = eng::ColliderDef::circle(kHealthSize / 2);
    def.trigger = true;
    o.addComponent<eng::Collider>(def);
    auto& pulse = o.addComponent<hf::AddHealth>();
    pulse.speed = kHealthPulse;
    pulse.R = 1;
    pulse.reverse = true;
    o.addComponent<hf::BotTarget>();
    return o;
}

eng::TexturePtr ropePicture() {
    return eng::paintCache().get("Pickups/ropePicture", [] {
        auto t = eng::Texture::make("bumper-rope", 24, 128);
        t->rect({7, 0, 10, 128}, eng::Color::rgb(0x1B1B24));
        t->rect({10, 0, 4, 128}, eng::Color::rgb(0x8D6E63));
        for (int y = 6; y < 128; y += 14)  // the twist of the rope
            t->line({10, float(y)}, {14, float(y + 6)}, 1.5f, eng::Color::rgb(0x5D4037));
        return t;
    });
}

eng::GameObject& buildBumper(eng::World& w) {
    eng::GameObject& o = w.create(std::string(pickups::kBumper));
    o.addComponent<eng::Rigidbody>(eng::RigidbodyDef{.linearDamping = 0.5f, .angularDamping = 2});
    auto def = eng::ColliderDef::circle(kBumperRadius);
    def.density = kBumperDensity;
    def.restitution = 0.3f;
    o.addComponent<eng::Collider>(def);
    o.addComponent<eng::HingeJoint>(eng::HingeDef{.anchor = {0, kBumperRope}});
    o.addComponent<hf::DamagedBonus>().force = kBumperForce;
    o.addComponent<hf::BotTarget>();
    sprite(o, bumperPicture(), {2 * kBumperRadius, 2 * kBumperRadius}, pickups::kPickupOrder);
    eng::GameObject& rope = w.create("Rope", &o);
    rope.setLocalPosition({0, (kBumperRope + kBumperRadius) / 2});
    sprite(rope, ropePicture(), {0.19f, kBumperRope - kBumperRadius}, pickups::kPickupOrder - 1);
    return o;
}

struct BlockSpec {
    std::string_view name;
    BlockKind kind;
    int damage;  // per player-limb hit; turf and earth give way faster than rock
    bool gold;
};

constexpr BlockSpec kBlocks[] = {
    {pickups::kBlockGrassSurface, BlockKind::GrassSurface, 20, false},
    {pickups::kBlockGrass, BlockKind::Grass, 20, false},
    {pickups::kBlockRock, BlockKind::Rock, 10, false},
    {pickups::kBlockGold, BlockKind::Gold, 10, true},
};

eng::GameObject& buildBlock(eng::World& w, const BlockSpec& spec) {
    eng::GameObject& o = w.create(std::string(spec.name));
    auto& picture = sprite(o, blockPicture(spec.kind), {1, 1}, pickups::kBlockOrder);
    o.addComponent<eng::Collider>(eng::ColliderDef::box({1, 1}));
    auto& block = o.addComponent<hf::BlockDestroyer>();
    block.Health = 100;
    block.DMG = spec.damage;
    block.isGold = spec.gold;
    block.Des = &picture;
    for (int stage = 0; stage < kCrackStages; ++stage)
        block.DestImg.push_back(crackedBlockPicture(spec.kind, stage));
    if (spec.gold) o.addComponent<hf::BotTarget>();  // what the bot digs for
    return o;
}

eng::GameObject& buildBlockMap(eng::World& w) {
    eng::GameObject& o = w.create(std::string(pickups::kBlockMap));
    auto& map = o.addComponent<hf::GeneratorMap>();
    map.GrassS = pickups::kBlockGrassSurface;
    map.Grass = pickups::kBlockGrass;
    map.Rock = pickups::kBlockRock;
    map.Gold = pickups::kBlockGold;
    map.countX = pickups::kMapColumns;
    map.countY = pickups::kMapRows;
    map.outX = map.outY = 1;
    // Block c sits at startPosX + (c + 1) * outX: this start centres the columns on x = 0, and
    // half a block above 0 puts the top row's upper edge on y = 0.
    map.startPosX = -map.outX * float(map.countX + 1) / 2;
    map.startPosY = map.outY / 2;
    return o;
}

}  // namespace

void registerPickupTemplates(eng::World& world) {
    world.registerTemplate(std::string(pickups::kCoin), buildCoin);
    world.registerTemplate(std::string(pickups::kCoinEffect), buildCoinEffect);
    world.registerTemplate(std::string(pickups::kHealth), buildHealth);
    world.registerTemplate(std::string(pickups::kBumper), buildBumper);
    for (const BlockSpec& spec : kBlocks)
        world.registerTemplate(std::string(spec.name), [spec](eng::World& w) -> eng::GameObject& {
            return buildBlock(w, spec);
        });
    world.registerTemplate(std::string(pickups::kBlockMap), buildBlockMap);
}

}  // namespace content
