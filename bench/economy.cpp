// What an hour of play is worth: the coins each way of playing pays per minute, from the moment
// its scene opens to the moment the player leaves its result panel, played headless by the bot
// (FightBot, as `hingefight --headless --bot` plays) from a fresh install, once per seed. The bot
// takes no booster and no weapon; it closes every panel after a wait drawn from the seed, as a
// player reading it would.
//
//   economy [seeds, default 10] [--jobs N, default 5] [--day-minutes M, default 60] [--games]
//           [--only campaign|zombie|defence|gold|"online duel"|"zombie, two players"]
//
// Campaign: every level of data/levels.json; a seed's chapter figure is what its ten levels paid
// (prize and the coins picked up) over the time they took, lost fights included. Zombies: the bot
// until it falls; two players: the bot as fighter one, fighter two wandering (its half of the
// keyboard held in a direction drawn every second). Defence: the bot defending, cut off at 10
// minutes. Gold: the timed round. Online: the search (drawn by the hub's rule), the handshake, the
// duel against the computer and its result; an opponent who leaves pays nothing.
//
// Then the campaign alone as a player meets it: the chapters in order, each level retried until
// won (its mean attempt over its win share), the last chapter played on once the campaign is
// done, and one daily bonus (its mean box) at the start of every day of play; the minutes after
// which the wallet holds every skin and weapon bought so far, the cheapest first.
//
// Goals: at chapters 1, 3 and 5 every mode's median within 0.5 to 2 times the campaign's, the
// gold round's 10th and 90th percentiles within 2 times of each other, and everything bought in
// 8 to 15 hours.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.hpp"
#include "content/levels/LevelTable.hpp"
#include "content/levels/Levels.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/UIAutomation.hpp"
#include "game/arena/BlockDestroyer.hpp"
#include "game/combat/FightBot.hpp"
#include "game/frontend/ShopPrices.hpp"
#include "game/modes/defence/DeffenceModeUI.hpp"
#include "game/modes/gold/BonusMenu.hpp"
#include "game/modes/online/MPMain.hpp"
#include "game/modes/online/MPModeUI.hpp"
#include "game/modes/zombies/InvModeUIMenu.hpp"
#include "game/modes/zombies/Zom2PModeUI.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/SharedFlags.hpp"
#include "game/state/StoreKeys.hpp"
#include "platform/device/ChildProcesses.hpp"
#include "platform/device/Reachability.hpp"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kFightLimit = 150;     // a campaign or online fight still on then is given up
constexpr float kGameLimit = 15 * 60;  // a mode's game still on then is cut off
constexpr float kSwitchSeconds = 3;    // the fader between two scenes
constexpr int kMeanDailyBonus = 1500;  // the mean of the boxes: 500 to 2500, even odds
constexpr float kSessionSeconds = 600;
constexpr int kMostGamesASession = 40;

enum class Mode : int { Campaign, Zombie, Zombie2P, Defence, Gold, Online };
constexpr const char* kModeNames[] = {"campaign", "zombie", "zombie, two players",
                                      "defence",  "gold",   "online duel"};

struct Result {
    Mode mode = Mode::Campaign;
    int scene = 0;  // campaign levels only
    int seed = 0;
    int coins = 0;
    float seconds = 0;                  // of play, panels and count-in included
    bool won = false;                   // campaign levels only
    int prize = 0;                      // of a won level; the rest of its coins were picked up
    int game = 0;                       // within its session
    bool cut = false;                   // still on at the time limit
    int goldBlocks = 0, goldMined = 0;  // the gold round's field
    int kills = 0;                      // the zombie games'
};

class Play {
  public:
    explicit Play(uint64_t seed) : seed_(seed) {
        hf::resetSharedFlags();
        eng::Random::seed(seed);
        world_.setStore(store_.get());
        world_.setInput(&input_);
        content::registerAll(world_);
        eng::GameObject& bot = world_.create("Bot");
        bot.setSurviveLoads(true);
        bot.addComponent<hf::FightBot>();
    }
    ~Play() { hf::resetSharedFlags(); }

    // The wait before the first click comes from the seed, drawn before anything else uses it.
    void open(std::string_view scene) {
        if (!world_.loadSceneNow(std::string(scene))) {
            std::fprintf(stderr, "no scene %.*s\n", int(scene.size()), scene.data());
            std::exit(1);
        }
        eng::Random::seed(seed_ * 7919 + 1);
        read();
    }
    void frame() {
        world_.runFrame(kFrame);
        input_.beginFrame();
        ++frames_;
    }
    // A player reading a panel before pressing on.
    void read() {
        int n = int(eng::Random::rangeFloat(0.3f, 2.0f) * 60 + 0.5f);
        for (int k = 0; k < n; ++k) frame();
    }
    void click(const char* button) {
        if (eng::clickButton(world_, button)) return;
        std::fprintf(stderr, "no button %s\n", button);
        std::exit(1);
    }
    template <class Done>
    void until(Done done, float limit) {
        for (int k = 0; k < int(limit * 60) && !done(); ++k) frame();
    }
    bool shown(const char* name) const {
        eng::GameObject* o = world_.find(name);
        return o && o->activeInHierarchy();
    }
    eng::World& world() { return world_; }
    eng::Input& input() { return input_; }
    int coins() const { return store_->getInt(hf::keys::kMoney); }
    float seconds() const { return float(frames_) / 60; }

  private:
    uint64_t seed_;
    int frames_ = 0;
    std::unique_ptr<eng::ProgressStore> store_ = eng::ProgressStore::inMemory();
    eng::Input input_;
    eng::World world_;
};

Result finish(Play& p, Result r) {
    r.coins = p.coins();
    r.seconds = p.seconds() + kSwitchSeconds;
    return r;
}

Result level(const content::LevelRow& row, int seed) {
    Play p{uint64_t(seed)};
    p.open(content::levelSceneName(row.scene));
    p.click("CloseToStart1Button");
    p.click("CloseToStart2Button");
    auto outcome = [&p] { return hf::match().level.isWin ? 1 : p.shown("PanelLose") ? -1 : 0; };
    p.until([&] { return outcome() != 0; }, 10 + kFightLimit);
    Result r{.mode = Mode::Campaign, .scene = row.scene, .seed = seed, .won = outcome() > 0};
    r.prize = r.won ? row.prize : 0;
    p.read();
    if (r.won) {
        p.click("CloseMoneyButton");
        p.read();
        p.click("NextWinButton");
    }
    return finish(p, r);
}

Result zombie(int seed) {
    Play p{uint64_t(seed)};
    p.open(hf::scenes::kZombie);
    p.click("CloseToStart1Button");
    auto* game = p.world().findComponent<hf::InvModeUIMenu>();
    p.until([&] { return game->isMoneySet; }, kGameLimit);
    p.read();
    return finish(p, {.mode = Mode::Zombie,
                      .seed = seed,
                      .cut = !game->isMoneySet,
                      .kills = hf::match().zombie.CountAIDes});
}

Result zombie2P(int seed) {
    Play p{uint64_t(seed)};
    p.open(hf::scenes::kTwoPlayerZombie);
    p.click("CloseToStartButton");
    auto* game = p.world().findComponent<hf::Zom2PModeUI>();
    for (int k = 0; k < int(kGameLimit * 60) && !game->isMoneySet; ++k) {
        if (k % 60 == 0) {
            p.input().setScriptAxis("SplitHorizontal2", eng::Random::rangeFloat(-1, 1));
            p.input().setScriptAxis("SplitVertical2", eng::Random::rangeFloat(-0.2f, 1));
        }
        p.frame();
    }
    p.read();
    return finish(p, {.mode = Mode::Zombie2P,
                      .seed = seed,
                      .cut = !game->isMoneySet,
                      .kills = hf::match().zombie2P.CountAIDes});
}

Result defence(int seed) {
    Play p{uint64_t(seed)};
    p.open(hf::scenes::kDefence);
    p.click("CloseToStart1Button");
    auto* ui = p.world().findComponent<hf::DeffenceModeUI>();
    p.until([&] { return ui->stopGame; }, kGameLimit);
    p.frame();  // the reward is paid on the frame after the end
    p.read();
    return finish(p, {.mode = Mode::Defence, .seed = seed, .cut = !ui->stopGame});
}

Result gold(int seed) {
    Play p{uint64_t(seed)};
    p.open(hf::scenes::kGoldMine);
    p.click("CloseToStart1Button");
    p.read();
    p.click("CloseToStart2Button");
    auto* game = p.world().findComponent<hf::BonusMenu>();
    auto goldLeft = [&p] {
        int n = 0;
        for (auto* block : p.world().findComponents<hf::BlockDestroyer>()) n += block->isGold;
        return n;
    };
    Result r{.mode = Mode::Gold, .seed = seed, .goldBlocks = goldLeft()};
    p.until([&] { return game->End; }, kGameLimit);
    r.goldMined = r.goldBlocks - goldLeft();
    p.read();
    return finish(p, r);
}

Result online(int seed) {
    plat::device::setNetworkReachability(std::make_shared<plat::device::FixedReachability>(
        plat::device::Reachability::ViaLocalAreaNetwork));
    Play p{uint64_t(seed)};
    p.open(hf::scenes::kMultiplayer);
    if (p.shown("ReadyButton")) p.click("ReadyButton");  // unless the idle limit fired first
    auto over = [&] { return p.shown("PanelWin") || p.shown("PanelOpDisconected"); };
    p.until(over, 10 + 10 + 4 + kFightLimit);
    p.read();
    Result r = finish(p, {.mode = Mode::Online, .seed = seed});
    // The hub's search before the scene, drawn as the hub draws it, and its fader.
    eng::Random::seed(uint64_t(seed) * 104729 + 3);
    r.seconds +=
        float(eng::Random::range(hf::MPMain::kShortestWait, hf::MPMain::kLongestWait + 1)) +
        kSwitchSeconds;
    return r;
}

struct Task {
    Mode mode;
    const content::LevelRow* row;
    int seed;
};

Result playOne(Mode mode, const content::LevelRow* row, int seed) {
    switch (mode) {
        case Mode::Campaign:
            return level(*row, seed);
        case Mode::Zombie:
            return zombie(seed);
        case Mode::Zombie2P:
            return zombie2P(seed);
        case Mode::Defence:
            return defence(seed);
        case Mode::Gold:
            return gold(seed);
        case Mode::Online:
            return online(seed);
    }
    return {};
}

// A seed of a mode is a session: games one after the other, each seeded on its own, until ten
// minutes have been played; a figure per game would make a mode that pays only on a win look
// like it pays nothing.
std::vector<Result> playAll(const std::vector<Task>& tasks, int jobs) {
    auto sent = plat::device::runInChildProcesses(jobs, [&](int j, const auto& send) {
        auto sendOne = [&send](const Result& r) {
            return send(std::string_view(reinterpret_cast<const char*>(&r), sizeof r));
        };
        for (size_t t = size_t(j); t < tasks.size(); t += size_t(jobs)) {
            const Task& task = tasks[t];
            if (task.mode == Mode::Campaign) {
                if (!sendOne(playOne(task.mode, task.row, task.seed))) return;
                continue;
            }
            float played = 0;
            for (int game = 0; game < kMostGamesASession && played < kSessionSeconds; ++game) {
                Result r = playOne(task.mode, nullptr, task.seed * 1000 + game);
                r.seed = task.seed;
                r.game = game;
                played += r.seconds;
                if (!sendOne(r)) return;
            }
        }
    });
    if (!sent) {
        std::fprintf(stderr, "a job failed\n");
        std::exit(1);
    }
    std::vector<Result> out;
    for (const std::string& bytes : *sent)
        for (size_t at = 0; at + sizeof(Result) <= bytes.size(); at += sizeof(Result)) {
            Result r;
            std::memcpy(&r, bytes.data() + at, sizeof r);
            out.push_back(r);
        }
    return out;
}

// The p-th fraction of the sorted values, interpolated between neighbours.
float percentile(std::vector<float> v, float p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    float at = p * float(v.size() - 1);
    size_t below = size_t(at);
    size_t above = std::min(below + 1, v.size() - 1);
    return v[below] + (v[above] - v[below]) * (at - float(below));
}

float perMinute(int coins, float seconds) {
    return seconds > 0 ? coins * 60.0f / seconds : 0;
}

// The campaign's pay by chapter, one figure per seed.
std::map<int, std::vector<float>> chapterRates(const std::vector<Result>& results,
                                               const std::map<int, int>& setOf, int seeds) {
    std::map<int, std::vector<int>> coins;
    std::map<int, std::vector<float>> seconds;
    for (const Result& r : results) {
        if (r.mode != Mode::Campaign) continue;
        int set = setOf.at(r.scene);
        coins[set].resize(size_t(seeds));
        seconds[set].resize(size_t(seeds));
        coins[set][size_t(r.seed - 1)] += r.coins;
        seconds[set][size_t(r.seed - 1)] += r.seconds;
    }
    std::map<int, std::vector<float>> rates;
    for (auto& [set, c] : coins)
        for (int s = 0; s < seeds; ++s)
            rates[set].push_back(perMinute(c[size_t(s)], seconds[set][size_t(s)]));
    return rates;
}

// What clearing a level costs and pays on average: its attempts until the first win.
struct LevelCost {
    double attempt = 0;  // minutes, won or lost
    double coins = 0;    // a win's pay
    double share = 0;
};

std::map<int, LevelCost> levelCosts(const std::vector<Result>& results,
                                    const std::map<int, int>& prizes, int seeds) {
    struct Sum {
        double seconds = 0, wonCoins = 0;
        int wins = 0, plays = 0;
    };
    std::map<int, Sum> sums;
    for (const Result& r : results) {
        if (r.mode != Mode::Campaign) continue;
        Sum& s = sums[r.scene];
        s.seconds += r.seconds;
        ++s.plays;
        if (r.won) ++s.wins, s.wonCoins += r.coins;
    }
    std::map<int, LevelCost> costs;
    for (auto& [scene, s] : sums) {
        // A level the bot never won counts as won once in twice the seeds tried, for its prize.
        double share = s.wins ? double(s.wins) / s.plays : 0.5 / seeds;
        costs[scene] = {s.seconds / s.plays / 60, s.wins ? s.wonCoins / s.wins : prizes.at(scene),
                        share};
    }
    return costs;
}

struct Purchase {
    std::string name;
    int price;
};

std::vector<Purchase> shoppingList() {
    const hf::ShopPrices& prices = hf::shopPrices();
    std::vector<Purchase> list;
    for (size_t s = 1; s < prices.skins.size(); ++s)
        list.push_back({"skin " + std::to_string(s), prices.skins[s]});
    for (size_t w = 0; w < prices.weapons.size(); ++w)
        list.push_back({std::string(hf::keys::kWeaponSlots[w]), prices.weapons[w]});
    std::stable_sort(list.begin(), list.end(),
                     [](const Purchase& a, const Purchase& b) { return a.price < b.price; });
    return list;
}

// The campaign alone: each level retried until won, in order; then the last chapter played over
// and over, each level once a round, won or lost (as the table counts a chapter). Returns the
// minutes after which everything is bought.
double afford(const std::vector<content::LevelRow>& rows, const std::map<int, LevelCost>& costs,
              int dayMinutes) {
    std::vector<Purchase> list = shoppingList();
    double minute = 0, wallet = 0, nextDay = 0;
    size_t next = 0, at = 0;
    bool done = false;  // the campaign won through
    int lastSet = rows.back().set;
    std::printf(
        "\nThe campaign alone: minutes of play until each purchase (a daily bonus of %d "
        "every %d minutes)\n  purchase      price  minute  chapter played\n",
        kMeanDailyBonus, dayMinutes);
    for (int step = 0; step < 100000 && next < list.size(); ++step) {
        const content::LevelRow& row = rows[at];
        const LevelCost& c = costs.at(row.scene);
        while (nextDay <= minute) wallet += kMeanDailyBonus, nextDay += dayMinutes;
        minute += done ? c.attempt : c.attempt / c.share;
        wallet += done ? c.coins * c.share : c.coins;
        for (; next < list.size() && wallet >= list[next].price; ++next) {
            wallet -= list[next].price;
            std::printf("  %-12s %6d  %6.0f  %d\n", list[next].name.c_str(), list[next].price,
                        minute, row.set);
        }
        if (++at < rows.size()) continue;
        done = true;
        at = size_t(std::find_if(rows.begin(), rows.end(),
                                 [&](const auto& r) { return r.set == lastSet; }) -
                    rows.begin());
    }
    return next == list.size() ? minute : INFINITY;
}

void printRates(const std::map<int, std::vector<float>>& chapters,
                const std::map<Mode, std::vector<float>>& rates,
                std::map<Mode, std::vector<float>>& coins,
                std::map<Mode, std::vector<float>>& minutes, int seeds) {
    std::printf(
        "Coins per minute of play, %d seeds each (median, 10th and 90th percentile; a mode's "
        "seed is a session of %.0f minutes)\n",
        seeds, double(kSessionSeconds / 60));
    std::printf("  %-22s  median    p10    p90  a game: median coins  median minutes\n", "");
    for (auto& [set, v] : chapters)
        std::printf("  campaign, chapter %-4d  %6.0f %6.0f %6.0f\n", set, percentile(v, 0.5f),
                    percentile(v, 0.1f), percentile(v, 0.9f));
    for (auto& [mode, v] : rates)
        std::printf("  %-22s  %6.0f %6.0f %6.0f  %20.0f  %14.1f\n", kModeNames[int(mode)],
                    percentile(v, 0.5f), percentile(v, 0.1f), percentile(v, 0.9f),
                    percentile(coins[mode], 0.5f), percentile(minutes[mode], 0.5f));
}

// Where the campaign's coins come from: the prizes, or the coins picked up in the fights.
void printCampaignSplit(const std::vector<Result>& results, const std::map<int, int>& setOf) {
    struct Split {
        double prizes = 0, pickups = 0, seconds = 0;
        int wins = 0, plays = 0;
    };
    std::map<int, Split> bySet;
    for (const Result& r : results) {
        if (r.mode != Mode::Campaign) continue;
        Split& s = bySet[setOf.at(r.scene)];
        s.prizes += r.prize;
        s.pickups += r.coins - r.prize;
        s.seconds += r.seconds;
        s.wins += r.won;
        ++s.plays;
    }
    std::printf("\n  chapter  win share  minutes a level  prizes a minute  picked up a minute\n");
    for (auto& [set, s] : bySet)
        std::printf("  %7d  %8.0f%%  %15.2f  %15.0f  %18.0f\n", set, 100.0 * s.wins / s.plays,
                    s.seconds / s.plays / 60, s.prizes * 60 / s.seconds,
                    s.pickups * 60 / s.seconds);
}

}  // namespace

int main(int argc, char** argv) {
    int seeds = 10, jobs = 5, dayMinutes = 60;
    bool perGame = false;
    std::string only;  // a mode's name: that mode alone
    for (int k = 1; k < argc; ++k) {
        if (!std::strcmp(argv[k], "--jobs") && k + 1 < argc)
            jobs = std::atoi(argv[++k]);
        else if (!std::strcmp(argv[k], "--day-minutes") && k + 1 < argc)
            dayMinutes = std::atoi(argv[++k]);
        else if (!std::strcmp(argv[k], "--games"))
            perGame = true;
        else if (!std::strcmp(argv[k], "--only") && k + 1 < argc)
            only = argv[++k];
        else
            seeds = std::atoi(argv[k]);
    }
    if (seeds <= 0 || jobs <= 0 || dayMinutes <= 0) {
        std::fprintf(stderr, "usage: economy [seeds] [--jobs N] [--day-minutes M] [--games]\n");
        return 2;
    }
    eng::Log::setEchoToStderr(false);
    const content::LevelTable table =
        content::LevelTable::fromFile(content::LevelTable::defaultFile());
    std::vector<Task> tasks;
    std::map<int, int> setOf;
    for (const auto& row : table.rows) {
        setOf[row.scene] = row.set;
        if (only.empty() || only == kModeNames[0])
            for (int s = 1; s <= seeds; ++s) tasks.push_back({Mode::Campaign, &row, s});
    }
    for (Mode m : {Mode::Zombie, Mode::Zombie2P, Mode::Defence, Mode::Gold, Mode::Online})
        if (only.empty() || only == kModeNames[int(m)])
            for (int s = 1; s <= seeds; ++s) tasks.push_back({m, nullptr, s});
    std::vector<Result> results = playAll(tasks, jobs);

    std::map<Mode, std::map<int, std::pair<int, float>>> sessions;  // coins and seconds a seed
    std::map<Mode, std::vector<float>> coins, minutes;              // a game's
    for (const Result& r : results) {
        if (r.mode == Mode::Campaign) continue;
        auto& [c, t] = sessions[r.mode][r.seed];
        c += r.coins;
        t += r.seconds;
        coins[r.mode].push_back(float(r.coins));
        minutes[r.mode].push_back(r.seconds / 60);
        if (perGame)
            std::printf(
                "  %-20s seed %2d game %2d  %6d coins  %6.1f s%s  kills %d  gold %d of %d\n",
                kModeNames[int(r.mode)], r.seed, r.game, r.coins, r.seconds,
                r.cut ? " (cut off)" : "", r.kills, r.goldMined, r.goldBlocks);
    }
    std::map<Mode, std::vector<float>> rates;
    for (auto& [mode, bySeed] : sessions)
        for (auto& [seed, ct] : bySeed) rates[mode].push_back(perMinute(ct.first, ct.second));
    std::map<int, std::vector<float>> chapters = chapterRates(results, setOf, seeds);
    printRates(chapters, rates, coins, minutes, seeds);
    printCampaignSplit(results, setOf);

    std::map<int, int> prizes;
    for (const auto& row : table.rows) prizes[row.scene] = row.prize;
    std::map<int, LevelCost> costs = levelCosts(results, prizes, seeds);
    double all = costs.empty() ? 0 : afford(table.rows, costs, dayMinutes);

    bool ok = true;
    auto check = [&ok](bool holds, const std::string& what) {
        std::printf("  %s  %s\n", holds ? "met   " : "MISSED", what.c_str());
        ok = ok && holds;
    };
    std::printf("\nGoals\n");
    for (int set : {1, 3, 5}) {
        if (!chapters.count(set)) continue;
        float c = percentile(chapters[set], 0.5f);
        for (auto& [mode, v] : rates) {
            float ratio = c > 0 ? percentile(v, 0.5f) / c : 0;
            char line[160];
            std::snprintf(line, sizeof line, "%s at chapter %d: %.2f times the campaign's",
                          kModeNames[int(mode)], set, double(ratio));
            check(ratio >= 0.5f && ratio <= 2, line);
        }
    }
    if (coins.count(Mode::Gold)) {
        std::vector<float> goldCoins = coins[Mode::Gold];
        float p10 = percentile(goldCoins, 0.1f), p90 = percentile(goldCoins, 0.9f);
        check(p10 > 0 && p90 <= 2 * p10, "gold round's pay from " + std::to_string(int(p10)) +
                                             " to " + std::to_string(int(p90)) +
                                             " (10th to 90th percentile) within 2 times");
    }
    if (!costs.empty()) {
        char hours[96];
        std::snprintf(hours, sizeof hours, "every skin and weapon bought in %.1f hours (8 to 15)",
                      all / 60);
        check(all >= 8 * 60 && all <= 15 * 60, hours);
    }
    for (auto& [scene, c] : costs)
        if (c.share < 1.0 / seeds) std::printf("  note: LVL_%d never won by the bot\n", scene);
    return ok ? 0 : 1;
}
