// The balance of the defence and gold modes, measured headless as `hingefight --headless --bot`
// plays them: the bot (FightBot) on the player's side closes the panels after a wait drawn from
// the seed, then plays until the game is over.
//
//   mode_goals [games per mode, default 10] [--idle]
//
// With --idle nobody defends, to see how long the chest lasts against the waves alone.
// Defence: how long the bot holds out (from the end of the count-in to the end of the game), which
// side fell, the wave reached and the coins paid; a game still running after 10 minutes is cut
// off and counted as such. Gold: the gold points and bumper strikes of the 60 s round and the
// coins they pay. Goals: a median defence between 30 s and 4 minutes, a median gold game paying
// between 100 and 450 coins (what a minute and a bit of the campaign pays, within half to twice:
// bench/economy weighs every mode against it).
#include <algorithm>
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
#include "game/combat/FightBot.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/modes/defence/DeffWaves.hpp"
#include "game/modes/defence/DeffenceModeUI.hpp"
#include "game/modes/gold/BonusMenu.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/SharedFlags.hpp"
#include "game/state/StoreKeys.hpp"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kDefenceLimit = 600;
constexpr float kGoldLimit = 120;

class Run {
  public:
    Run(const char* scene, uint64_t seed, bool bot = true) {
        hf::resetSharedFlags();
        eng::Random::seed(seed);
        world_.setStore(store_.get());
        world_.setInput(&input_);
        content::registerAll(world_);
        if (bot) {
            eng::GameObject& player = world_.create("Bot");
            player.setSurviveLoads(true);
            player.addComponent<hf::FightBot>();
        }
        world_.loadSceneNow(scene);
        // The wait before the first click comes from the seed, drawn before anything else.
        eng::Random::seed(seed * 7919 + 1);
        seconds(eng::Random::rangeFloat(0.3f, 2.0f));
    }
    ~Run() { hf::resetSharedFlags(); }

    void frame() {
        world_.runFrame(kFrame);
        input_.beginFrame();
    }
    void seconds(float s) {
        for (int k = 0; k < int(s * 60 + 0.5f); ++k) frame();
    }
    void click(const char* button) {
        if (eng::clickButton(world_, button)) return;
        std::fprintf(stderr, "no button %s\n", button);
        std::exit(1);
    }
    eng::World& world() { return world_; }
    eng::ProgressStore& store() { return *store_; }

  private:
    std::unique_ptr<eng::ProgressStore> store_ = eng::ProgressStore::inMemory();
    eng::Input input_;
    eng::World world_;
};

float median(std::vector<float> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Defence {
    float seconds = 0;  // of defence, from the end of the count-in
    bool over = false;
    bool chestFell = false;
    int wave = 0, chest = 0, player = 0, coins = 0;
    std::string clock;
};

Defence defence(uint64_t seed, bool bot) {
    Run run("DeffenceMode", seed, bot);
    run.click("CloseToStart1Button");
    auto* ui = run.world().findComponent<hf::DeffenceModeUI>();
    auto* waves = run.world().findComponent<hf::DeffWaves>();
    Defence d;
    int frames = 0;
    while (!ui->stopGame && frames < int(kDefenceLimit * 60)) {
        run.frame();
        if (hf::match().fightOf(hf::CountdownKind::Defence)) ++frames;
    }
    run.frame();  // the reward is paid on the frame after the end
    d.seconds = float(frames) / 60;
    d.over = ui->stopGame;
    d.chestFell = hf::match().defence.HealthS <= 0;
    d.wave = waves ? waves->wave() : 0;
    d.chest = hf::match().defence.HealthS;
    auto* player = run.world().findComponent<hf::PlayerHealth>();
    d.player = player ? player->iHealth : 0;
    d.coins = run.store().getInt(hf::keys::kMoney);
    d.clock = hf::DeffenceModeUI::clockText(ui->m, ui->s);
    return d;
}

struct Gold {
    int coins = 0;
    bool settled = false;
};

Gold gold(uint64_t seed) {
    Run run("GMMode", seed);
    run.click("CloseToStart1Button");
    run.seconds(0.5f);
    run.click("CloseToStart2Button");
    auto* game = run.world().findComponent<hf::BonusMenu>();
    int frames = 0;
    while (!game->End && frames < int(kGoldLimit * 60)) {
        run.frame();
        ++frames;
    }
    return {game->winnings(), game->End};
}

}  // namespace

int main(int argc, char** argv) {
    int count = argc > 1 ? std::atoi(argv[1]) : 10;
    bool idle = argc > 2 && std::string(argv[2]) == "--idle";
    if (count <= 0 || (argc > 2 && !idle)) {
        std::fprintf(stderr, "usage: mode_goals [games per mode > 0] [--idle]\n");
        return 2;
    }
    eng::Log::setEchoToStderr(false);
    std::printf("Defence (DeffenceMode), %s, %d games\n",
                idle ? "nobody defending" : "the bot defending", count);
    std::printf("  seed  held s  clock    fell    wave  chest  player  coins\n");
    std::vector<float> held;
    int chestFell = 0, cut = 0;
    for (int seed = 1; seed <= count; ++seed) {
        Defence d = defence(uint64_t(seed), !idle);
        std::printf("  %4d  %6.1f  %-7s  %-6s  %4d  %5d  %6d  %5d\n", seed, d.seconds,
                    d.clock.c_str(),
                    !d.over       ? "none"
                    : d.chestFell ? "chest"
                                  : "player",
                    d.wave, d.chest, d.player, d.coins);
        held.push_back(d.seconds);
        chestFell += d.over && d.chestFell;
        cut += !d.over;
    }
    std::printf(
        "  median defence %.1f s (goal 30 to 240 s); chest fell %d, player fell %d, cut "
        "off at %.0f s %d\n",
        median(held), chestFell, count - chestFell - cut, kDefenceLimit, cut);

    if (idle) return 0;
    std::printf("\nGold (GMMode), the bot mining, %d games\n", count);
    std::printf("  seed  coins\n");
    std::vector<float> coins;
    for (int seed = 1; seed <= count; ++seed) {
        Gold g = gold(uint64_t(seed));
        std::printf("  %4d  %5d%s\n", seed, g.coins, g.settled ? "" : "  (never settled)");
        coins.push_back(float(g.coins));
    }
    std::printf("  median gold game %.0f coins (goal 100 to 450)\n", median(coins));
    return 0;
}
