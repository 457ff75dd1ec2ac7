// The pickups and the diggable ground side by side, for the arena gallery: a coin, a health
// pickup, the bumper, a small block map and one block of every crack stage, with a "+50" rising
// now and then so the effect can be seen too.
#include <string>

#include "content/pickups/Pickups.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/arena/BlockDestroyer.hpp"
#include "game/arena/GeneratorMap.hpp"

namespace content {
namespace {

constexpr float kEffectEvery = 1.5f;  // seconds between two demonstration "+50"s

// Lets a "+50" rise from its object at a steady beat.
class CoinEffectDemo : public eng::Component {
  public:
    void onFrame() override {
        since_ += world().time().deltaTime;
        if (since_ < kEffectEvery) return;
        since_ = 0;
        world().instantiate(pickups::kCoinEffect, gameObject().position());
    }

  private:
    float since_ = kEffectEvery;  // the first one rises at once
};

void place(eng::World& w, std::string_view templateName, eng::Vec2 at) {
    w.instantiate(templateName, at);
}

// Ten blocks, the block kinds in turn, each painted at one crack stage and damaged to match.
void crackRow(eng::World& w, eng::Vec2 first) {
    const std::string_view kinds[] = {pickups::kBlockGrassSurface, pickups::kBlockGrass,
                                      pickups::kBlockRock, pickups::kBlockGold};
    for (int stage = 0; stage < kCrackStages; ++stage) {
        eng::GameObject* block =
            w.instantiate(kinds[stage % 4], first + eng::Vec2{float(stage), 0});
        auto* destroyer = block ? block->getComponent<hf::BlockDestroyer>() : nullptr;
        if (!destroyer) continue;
        destroyer->Health = 95 - 10 * stage;
        if (auto* sprite = destroyer->Des.get())
            sprite->texture = destroyer->DestImg[size_t(stage)];
    }
}

}  // namespace

void placePickupExhibits(eng::World& w, eng::Vec2 origin) {
    place(w, pickups::kCoin, origin + eng::Vec2{-7, 0.6f});
    place(w, pickups::kHealth, origin + eng::Vec2{-5.6f, 0.6f});
    place(w, pickups::kBumper, origin + eng::Vec2{-3, 3.2f});
    eng::GameObject& demo = w.create("CoinEffectDemo");
    demo.setPosition(origin + eng::Vec2{-7, 1.4f});
    demo.addComponent<CoinEffectDemo>();
    // A smaller map than the template's, standing on the floor at the right, deep enough to
    // reach the gold rows. The generator places its blocks in world coordinates.
    if (eng::GameObject* map = w.instantiate(pickups::kBlockMap, origin))
        if (auto* generator = map->getComponent<hf::GeneratorMap>()) {
            generator->countX = 8;
            generator->countY = 6;
            generator->startPosX = origin.x - 0.5f;
            generator->startPosY = origin.y + 6.5f;
        }
    crackRow(w, origin + eng::Vec2{-1.5f, 8});
}

}  // namespace content
