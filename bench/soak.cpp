// A long unattended fight, to show that nothing piles up: the bot's fighter with the bow, zombies
// that keep coming (a dead one is cleared away after a few seconds and a fresh one walks in), and
// every hazard of the arenas switched on, headless at 60 frames a second.
//
//   soak [minutes, default 10]
//
// Prints, once a minute, the live scene objects (and how many of them are projectiles and
// enemies), the arrows shot so far, and the resident memory; at the end the peak resident memory.
// The player is kept alive (its health is topped up) so that the fight never ends.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "content/Content.hpp"
#include "content/arena/Arena.hpp"
#include "content/scenes/SceneKit.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/FightBot.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/combat/SmoothCamera.hpp"
#include "game/state/Names.hpp"
#include "game/state/SharedFlags.hpp"
#include "platform/device/ProcessMemory.hpp"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kBow = 5;
constexpr int kZombies = 4;
constexpr float kClearDeadAfter = 3;  // seconds a fallen zombie lies before it is cleared

struct Prop {
    const char* name;
    eng::Vec2 at;
};

// Every hazard, pickup and mover, placed in a 24-unit arena.
const std::vector<Prop> kProps = {
    {"LaserEmitter", {-5, 9.8f}}, {"LaserEmitter", {5, 9.8f}}, {"Spikes", {-10, 0}},
    {"SpikesAll", {10, 0}},       {"Bouncer", {-11.2f, 0.6f}}, {"Bouncer", {11.2f, 0.6f}},
    {"ShockPost", {0, 1}},        {"SwingRing", {0, 9.5f}},    {"Mover", {-3, 5}},
    {"BorderLayouts", {0, 0}},    {"Coin", {-2, 4}},           {"HealthPickup", {2, 4}},
};

// Keeps the zombies coming: fallen ones are cleared away after a while and the count topped up.
class Horde {
  public:
    explicit Horde(eng::World& w) : world_(w) {}

    void step() {
        time_ += kFrame;
        for (auto* e : world_.findComponents<hf::EnemyHealth>()) {
            if (!e->dismantled()) continue;
            auto [it, fresh] = fallen_.try_emplace(&e->gameObject(), time_);
            if (!fresh && time_ - it->second > kClearDeadAfter) {
                world_.destroy(&e->gameObject());
                fallen_.erase(it);
            }
        }
        int alive = 0;
        for (auto* e : world_.findComponents<hf::EnemyHealth>()) alive += e->dismantled() ? 0 : 1;
        for (; alive < kZombies; ++alive) {
            float x = eng::Random::range(0, 2) == 0 ? -9.0f : 9.0f;
            world_.instantiate("Zombie", {x, 3});
            ++spawned_;
        }
    }
    int spawned() const { return spawned_; }

  private:
    eng::World& world_;
    float time_ = 0;
    int spawned_ = 0;
    std::unordered_map<eng::GameObject*, float> fallen_;
};

void buildSoakArena(eng::World& w) {
    content::buildArena(w, {.width = 24, .height = 10, .background = 2});
    eng::GameObject& camera = content::buildMainCamera(w, 7);
    camera.setPosition({0, 4.5f});
    content::buildFightEffects(w, camera);
    for (const Prop& p : kProps)
        if (!w.instantiate(p.name, p.at))
            eng::Log::error(std::string("soak: no template ") + p.name);
    w.instantiate("Fighter0", {-6, 1.1f});
}

}  // namespace

int main(int argc, char** argv) {
    int minutes = argc > 1 ? std::atoi(argv[1]) : 10;
    if (minutes <= 0) minutes = 10;
    eng::Log::setEchoToStderr(false);
    hf::resetSharedFlags();
    eng::Random::seed(7);
    auto store = eng::ProgressStore::inMemory();
    eng::Input input;
    eng::World world;
    world.setStore(store.get());
    world.setInput(&input);
    content::registerAll(world);
    world.registerScene("Soak", buildSoakArena);
    world.create("Bot").setSurviveLoads(true);
    world.find("Bot")->addComponent<hf::FightBot>();
    if (!world.loadSceneNow("Soak")) return 1;

    // The fight is on from the first frame, the bow in hand.
    hf::match().fightOf(hf::CountdownKind::Campaign) = true;
    hf::match().level.isStart = true;
    hf::match().level.SetWeapon = kBow;
    hf::match().level.equipWeapon = true;

    Horde horde(world);
    std::printf("%s\n",
                "minute  objects  projectiles  enemies  zombies spawned  arrows shot  "
                "resident MiB");
    std::unordered_set<eng::ObjectId> seenShots;
    const int framesPerMinute = 60 * 60;
    for (int frame = 1; frame <= minutes * framesPerMinute; ++frame) {
        horde.step();
        if (auto* player = world.findComponent<hf::PlayerHealth>()) player->iHealth = 100;
        world.runFrame(kFrame);
        input.beginFrame();
        for (eng::GameObject* shot : world.findAllWithTag(hf::tags::kBullet))
            seenShots.insert(shot->id());
        if (frame % framesPerMinute == 0) {
            size_t projectiles = world.findAllWithTag(hf::tags::kBullet).size();
            size_t enemies = world.findComponents<hf::EnemyHealth>().size();
            std::printf("%6d  %7zu  %11zu  %7zu  %15d  %11d  %12.1f\n", frame / framesPerMinute,
                        world.objects().size(), projectiles, enemies, horde.spawned(),
                        int(seenShots.size()), double(plat::device::residentKiB()) / 1024);
            std::fflush(stdout);
        }
    }
    std::printf("peak resident memory: %.1f MiB\n", double(plat::device::peakResidentKiB()) / 1024);
    hf::resetSharedFlags();
    return 0;
}
