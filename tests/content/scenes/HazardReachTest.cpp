#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "SceneFixture.hpp"
#include "content/hazards/HazardArt.hpp"
#include "content/hazards/Hazards.hpp"
#include "content/levels/LevelTable.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/modes/MatchScreen.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/ModeRules.hpp"
#include "game/state/Names.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

struct Box {
    float left, bottom, right, top;
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

// How far past its own outline a hazard reaches for a fighter: a limb swinging loose.
constexpr float kReach = 0.4f;

// Where each hurting or throwing hazard can touch a fighter, by template, around a clone's
// origin (Hazards.hpp says where each origin sits; no level turns a hazard).
std::vector<Box> hazardReach(const eng::World& world) {
    std::vector<Box> out;
    auto add = [&](eng::Vec2 p, float left, float bottom, float right, float top) {
        out.push_back(
            {p.x + left - kReach, p.y + bottom - kReach, p.x + right + kReach, p.y + top + kReach});
    };
    auto is = [](const eng::GameObject* o, std::string_view name) {
        return o->name() == std::string(name) + "(Clone)";
    };
    for (const eng::GameObject* o : world.objects()) {
        if (o->parent()) continue;
        const eng::Vec2 p = o->position();
        using namespace hazards;
        if (is(o, kShockPost)) add(p, -kPostSize.x / 2, 0, kPostSize.x / 2, kPostSize.y);
        if (is(o, kSpikes) || is(o, kSpikesAll))
            add(p, -kSpikesSize.x / 2, 0, kSpikesSize.x / 2, kSpikesSolidHeight);
        if (is(o, kLaserEmitter))
            add(p, -kBeamCoreWidth / 2, -kEmitterSize.y * 0.4f - kBeamLength, kBeamCoreWidth / 2,
                0);
        if (is(o, kBouncer)) add(p, -kBumperRadius, -kBumperRadius, kBumperRadius, kBumperRadius);
    }
    return out;
}

// A fighter put at a spawn point fills about this much around it, and one put in the air falls
// straight down to the floor.
Box fighterAt(eng::Vec2 p) {
    return {p.x - 0.6f, std::min(p.y - 1.1f, 0.0f), p.x + 0.6f, p.y + 1.1f};
}

class HazardReach : public test::GameScene {
  protected:
    HazardReach() : GameScene(5) {}

    // The fighters on the floor after the scene's first frames: every limb, as a small box.
    std::vector<std::pair<std::string, Box>> limbs() const {
        std::vector<std::pair<std::string, Box>> out;
        for (const eng::GameObject* o : world.objects()) {
            if (!o->compareTag(hf::tags::kAIBody) && !o->compareTag(hf::tags::kPlayerBody) &&
                !o->compareTag(hf::tags::kPlayer))
                continue;
            const eng::Vec2 p = o->position();
            out.push_back({o->name(), Box{p.x - 0.2f, p.y - 0.2f, p.x + 0.2f, p.y + 0.2f}});
        }
        return out;
    }
    // Every fighter's health, by the component that holds it; the two sides' statics first.
    std::map<const void*, int> healths() const {
        std::map<const void*, int> out{{&hf::match().p1Health, hf::match().p1Health},
                                       {&hf::match().p2Health, hf::match().p2Health}};
        for (auto* e : world.findComponents<hf::EnemyHealth>()) out[e] = e->Health;
        for (auto* p : world.findComponents<hf::PlayerHealth>()) out[p] = p->iHealth;
        return out;
    }
    // Nobody steers: the start panels are closed (the online duel's opponent is ready at once)
    // and the count-in runs out.
    void runCountIn() {
        const hf::CountdownKind kind = hf::activeRules(world).kind;
        if (kind == hf::CountdownKind::Online)
            ASSERT_TRUE(pressReadyOnline());
        else
            world.findComponent<hf::MatchScreen>()->CloseToStart2();
        for (int k = 0; k < 4 * 60 + 6; ++k) frame();
        EXPECT_TRUE(hf::match().fightOf(kind)) << "the count-in ended";
    }
    void check(const std::string& scene, const std::vector<eng::Vec2>& spawns) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(world.loadSceneNow(scene));
        frames(2);
        const std::vector<Box> reach = hazardReach(world);
        for (const auto& [name, box] : limbs())
            for (const Box& h : reach) EXPECT_FALSE(box.overlaps(h)) << name << " starts in reach";
        for (eng::Vec2 p : spawns)
            for (const Box& h : reach)
                EXPECT_FALSE(fighterAt(p).overlaps(h))
                    << "spawn " << p.x << ", " << p.y << " in reach";
        const std::map<const void*, int> before = healths();
        EXPECT_GT(before.size(), 2u) << "some fighter besides the two sides' statics";
        runCountIn();
        // An enemy that arrived during the count-in (the defence's first wave) is not compared.
        const std::map<const void*, int> after = healths();
        for (const auto& [holder, health] : before)
            if (after.contains(holder))
                EXPECT_EQ(after.at(holder), health) << "at the count-in's end, nobody steering";
    }
};

TEST_F(HazardReach, NoLevelHurtsAnyoneBeforeItsFight) {
    for (bool byTwo : {false, true}) {
        store->setInt(hf::keys::k2PMode, byTwo ? 1 : 0);
        for (const LevelRow& row : LevelTable::fromFile(LevelTable::defaultFile()).rows)
            check(levelSceneName(row.scene), row.spawns);
        if (HasFailure()) return;  // one report per fault, not one per mode
    }
}

TEST_F(HazardReach, NoModeSceneHurtsAnyoneBeforeItsFight) {
    using namespace hf::scenes;
    for (std::string_view scene :
         {kTwoPlayerDuel, kMultiplayer, kZombie, kTwoPlayerZombie, kDefence, kGoldMine})
        check(std::string(scene), {});
}

}  // namespace
}  // namespace content
