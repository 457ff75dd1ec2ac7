// The zombie games as a player meets them, headless at 60 frames a second, through their real
// scenes and controls.
//
//   zombie_goals [seeds, default 10] [minutes of the two-player game, default 10]
//
// One player: the bot (FightBot) picks the bow, then the sword, closes the start panel after a
// wait drawn from the seed and fights until it falls; for each seed the zombies knocked out and
// the game's length from the end of the count-in, then the medians. Goal: a median game of at
// least 30 s and at most 5 minutes.
//
// Two players: the bot plays fighter one, fighter two wanders (its half of the keyboard held in a
// new direction drawn every second), and both are kept alive (their health topped up) so that the
// horde never stops. The live scene objects are counted every
// second; once a minute the fewest and the most of that minute, the zombies, the kills and the
// resident memory. Hits leave short-lived effects (blood, hit pictures, arrows), so the count
// swings with the fighting; the goal is that nothing piles up: the fewest of the last minute (the
// floor the effects come and go on) at most 10 above the first minute's, and the resident memory
// of the last minute at most 10 MiB above the first minute's.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/UIAutomation.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/FightBot.hpp"
#include "game/modes/zombies/InvModeUIMenu.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/SharedFlags.hpp"
#include "game/state/StoreKeys.hpp"
#include "platform/device/ProcessMemory.hpp"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFramesPerMinute = 60 * 60;
constexpr float kLongestGame = 15 * 60;  // seconds; a game still on then is cut off

class Run {
  public:
    explicit Run(uint64_t seed) {
        hf::resetSharedFlags();
        eng::Random::seed(seed);
        world_.setStore(store_.get());
        world_.setInput(&input_);
        content::registerAll(world_);
        eng::GameObject& bot = world_.create("Bot");
        bot.setSurviveLoads(true);
        bot.addComponent<hf::FightBot>();
    }
    ~Run() { hf::resetSharedFlags(); }

    eng::World& world() { return world_; }
    // Fighter two's half of the keyboard, held in a direction drawn at random.
    void wander() {
        input_.setScriptAxis("SplitHorizontal2", eng::Random::rangeFloat(-1, 1));
        input_.setScriptAxis("SplitVertical2", eng::Random::rangeFloat(-0.2f, 1));
    }
    eng::ProgressStore& store() { return *store_; }
    void frame() {
        world_.runFrame(kFrame);
        input_.beginFrame();
    }
    void seconds(float s) {
        for (int k = 0; k < int(s * 60 + 0.5f); ++k) frame();
    }
    bool click(const char* name) {
        if (eng::clickButton(world_, name)) return true;
        std::fprintf(stderr, "no control '%s'\n", name);
        std::exit(1);
    }

  private:
    std::unique_ptr<eng::ProgressStore> store_ = eng::ProgressStore::inMemory();
    eng::Input input_;
    eng::World world_;
};

struct Game {
    int kills = 0;
    float seconds = 0;  // from the end of the count-in to the fall
    bool ended = false;
};

Game onePlayerGame(uint64_t seed, int weapon) {
    Run run(seed);
    run.store().setInt(*hf::keys::weaponKeyForSlot(weapon - 1), 1);
    run.world().loadSceneNow(hf::scenes::kZombie);
    // The wait before the click comes from the seed, drawn before anything else uses it.
    eng::Random::seed(seed * 7919 + 1);
    run.seconds(eng::Random::rangeFloat(0.3f, 2.0f));
    run.click(("Weapon" + std::to_string(weapon) + "Button").c_str());
    run.click("CloseToStart1Button");
    while (!hf::match().fightOf(hf::CountdownKind::Zombie)) run.frame();
    Game g;
    int frames = 0;
    auto over = [&run] {
        const auto* game = run.world().findComponent<hf::InvModeUIMenu>();
        return game && game->isMoneySet;
    };
    while (!over() && frames < int(kLongestGame * 60)) {
        run.frame();
        ++frames;
    }
    g.ended = over();
    g.kills = hf::match().zombie.CountAIDes;
    g.seconds = float(frames) / 60;
    return g;
}

float median(std::vector<float> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void onePlayer(const char* name, int weapon, int seeds) {
    std::printf("\nZombieMode, the bot with the %s, %d seeds\n", name, seeds);
    std::printf("  seed  kills  game s  ended\n");
    std::vector<float> kills, lengths;
    for (int seed = 1; seed <= seeds; ++seed) {
        Game g = onePlayerGame(uint64_t(seed), weapon);
        std::printf("  %4d  %5d  %6.1f  %s\n", seed, g.kills, g.seconds, g.ended ? "yes" : "no");
        std::fflush(stdout);
        kills.push_back(float(g.kills));
        lengths.push_back(g.seconds);
    }
    float m = median(lengths);
    std::printf("  median kills %.1f, median game %.1f s (goal 30 s to 300 s: %s)\n",
                double(median(kills)), double(m), m >= 30 && m <= 300 ? "met" : "missed");
}

void twoPlayers(int minutes) {
    std::printf(
        "\n2PModeZombie, %d minutes, the bot as fighter one, fighter two wandering, both "
        "kept alive\n",
        minutes);
    Run run(7);
    run.world().loadSceneNow(hf::scenes::kTwoPlayerZombie);
    run.seconds(1);
    run.click("CloseToStartButton");
    while (!hf::match().fightOf(hf::CountdownKind::Zombie2P)) run.frame();
    std::printf("  minute  fewest objects  most objects  zombies  kills  resident MiB\n");
    std::vector<size_t> floors;
    std::vector<double> memory;
    size_t fewest = SIZE_MAX, most = 0, peak = 0;
    for (int frame = 1; frame <= minutes * kFramesPerMinute; ++frame) {
        hf::match().p1Health = hf::match().p2Health = 100;
        if (frame % 60 == 1) run.wander();
        run.frame();
        if (frame % 60 == 0) {
            size_t objects = run.world().objects().size();
            fewest = std::min(fewest, objects);
            most = std::max(most, objects);
        }
        if (frame % kFramesPerMinute != 0) continue;
        std::printf("  %6d  %14zu  %12zu  %7zu  %5d  %12.1f\n", frame / kFramesPerMinute, fewest,
                    most, run.world().findAllWithTag(hf::tags::kEnemy).size(),
                    hf::match().zombie2P.CountAIDes, double(plat::device::residentKiB()) / 1024);
        std::fflush(stdout);
        floors.push_back(fewest);
        memory.push_back(double(plat::device::residentKiB()) / 1024);
        peak = std::max(peak, most);
        fewest = SIZE_MAX;
        most = 0;
    }
    if (floors.empty()) return;
    bool bounded = floors.back() <= floors.front() + 10 && memory.back() <= memory.front() + 10;
    std::printf(
        "  floor: first minute %zu, last minute %zu; most at any second %zu; memory %.1f MiB, "
        "then %.1f MiB (bounded: %s)\n",
        floors.front(), floors.back(), peak, memory.front(), memory.back(), bounded ? "yes" : "no");
}

}  // namespace

int main(int argc, char** argv) {
    int seeds = argc > 1 ? std::atoi(argv[1]) : 10;
    int minutes = argc > 2 ? std::atoi(argv[2]) : 10;
    if (seeds <= 0 || minutes < 0) {
        std::fprintf(stderr, "usage: zombie_goals [seeds > 0] [minutes >= 0]\n");
        return 2;
    }
    eng::Log::setEchoToStderr(false);
    onePlayer("bow", 5, seeds);
    onePlayer("sword", 4, seeds);
    if (minutes > 0) twoPlayers(minutes);
    return 0;
}
