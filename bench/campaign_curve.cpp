// The campaign's difficulty curve, measured: every level of data/levels.json played headless by the
// bot (FightBot, as `hingefight --headless --bot` plays), from a fresh install, once per seed. The
// bot clicks through the start and info panels after a wait drawn from the seed (a player never
// clicks on the same frame twice, and the ragdolls make the most of the difference), takes no
// booster and no weapon, and fights until the level is won, lost or 150 s of fight time have gone.
//
//   campaign_curve [seeds, default 10] [--jobs N, default 5] [--set S] [--levels] [--file F]
//
// Prints, per set, the bot's share of wins and the median fight time (from the end of the count-in
// to the end of the fight) of its wins and of all fights; with --levels also one line per level.
// Then checks the goals: the win share falls from set to set, set 1 at least 80 %, set 5 from 20 %
// to 60 %, every level won at least once, and no level after set 1 won in under 5 s (median).
// The fights are shared among --jobs processes (the game's shared flags belong to the process);
// every fight is seeded on its own, so the figures do not depend on the number of jobs.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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
#include "game/combat/FightBot.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/SharedFlags.hpp"
#include "platform/device/ChildProcesses.hpp"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kFightLimit = 150;

struct Result {
    int scene = 0;
    int seed = 0;
    int outcome = 0;  // 1 won, -1 lost, 0 out of time
    float seconds = 0;
    int healthLeft = 0;
};

class Level {
  public:
    Level(uint64_t seed, const std::filesystem::path& file) {
        hf::resetSharedFlags();
        eng::Random::seed(seed);
        world_.setStore(store_.get());
        world_.setInput(&input_);
        content::registerAll(world_);
        if (file != content::LevelTable::defaultFile()) content::registerLevelScenes(world_, file);
        eng::GameObject& bot = world_.create("Bot");
        bot.setSurviveLoads(true);
        bot.addComponent<hf::FightBot>();
    }
    ~Level() { hf::resetSharedFlags(); }

    bool open(const std::string& scene) { return world_.loadSceneNow(scene); }
    void frame() {
        world_.runFrame(kFrame);
        input_.beginFrame();
    }
    void seconds(float s) {
        for (int k = 0; k < int(s * 60 + 0.5f); ++k) frame();
    }
    bool click(const char* button) { return eng::clickButton(world_, button); }
    int health() const {
        eng::GameObject* head = world_.findWithTag(hf::tags::kPlayer);
        auto* h = head ? head->getComponentInParent<hf::PlayerHealth>() : nullptr;
        return h ? h->iHealth : 0;
    }
    int outcome() const {
        if (hf::match().level.isWin) return 1;
        eng::GameObject* lose = world_.find("PanelLose");
        return lose && lose->activeInHierarchy() ? -1 : 0;
    }

  private:
    std::unique_ptr<eng::ProgressStore> store_ = eng::ProgressStore::inMemory();
    eng::Input input_;
    eng::World world_;
};

Result play(const content::LevelRow& row, int seed, const std::filesystem::path& file) {
    Result r{.scene = row.scene, .seed = seed};
    // The seed alone decides a fight, whichever scene number the level has: a level plays the
    // same in a trial table as in the shipped one.
    Level level(uint64_t(seed), file);
    if (!level.open(content::levelSceneName(row.scene))) {
        std::fprintf(stderr, "no scene %s\n", content::levelSceneName(row.scene).c_str());
        std::exit(1);
    }
    eng::Random::seed(uint64_t(seed) * 7919 + 1);
    level.seconds(eng::Random::rangeFloat(0.3f, 2.0f));
    if (!level.click("CloseToStart1Button") || !level.click("CloseToStart2Button")) {
        std::fprintf(stderr, "%s: no start buttons\n", content::levelSceneName(row.scene).c_str());
        std::exit(1);
    }
    // The count-in takes 4 s; a fight that has not opened by 10 s never will (the player was
    // hurt to death before it, and the end of the fight stopped the clock).
    auto fightOn = [] { return hf::match().fightOf(hf::CountdownKind::Campaign); };
    for (int k = 0; k < 600 && !fightOn(); ++k) level.frame();
    if (!fightOn()) {
        r.outcome = level.outcome() < 0 ? -1 : 0;
        r.healthLeft = level.health();
        return r;
    }
    int frames = 0;
    while (level.outcome() == 0 && frames < int(kFightLimit * 60)) {
        level.frame();
        ++frames;
    }
    r.outcome = level.outcome();
    r.seconds = float(frames) / 60;
    r.healthLeft = level.health();
    return r;
}

float median(std::vector<float> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Runs the fights of `rows` x seeds in `jobs` child processes and gathers their results.
std::vector<Result> playAll(const std::vector<content::LevelRow>& rows, int seeds, int jobs,
                            const std::filesystem::path& file) {
    struct Task {
        size_t row;
        int seed;
    };
    std::vector<Task> tasks;
    for (size_t k = 0; k < rows.size(); ++k)
        for (int s = 1; s <= seeds; ++s) tasks.push_back({k, s});
    auto sent = plat::device::runInChildProcesses(jobs, [&](int j, const auto& send) {
        for (size_t t = size_t(j); t < tasks.size(); t += size_t(jobs)) {
            Result r = play(rows[tasks[t].row], tasks[t].seed, file);
            if (!send(std::string_view(reinterpret_cast<const char*>(&r), sizeof r))) return;
        }
    });
    if (!sent) {
        std::fprintf(stderr, "a job failed\n");
        std::exit(1);
    }
    std::vector<Result> out;
    for (const std::string& bytes : *sent) {
        for (size_t at = 0; at + sizeof(Result) <= bytes.size(); at += sizeof(Result)) {
            Result r;
            std::memcpy(&r, bytes.data() + at, sizeof r);
            out.push_back(r);
        }
    }
    return out;
}

struct Figures {
    int fights = 0, wins = 0, timeouts = 0;
    std::vector<float> healthOnWin;
    std::vector<float> winTimes, allTimes;
    double share() const { return fights ? double(wins) / fights : 0; }
};

void add(Figures& f, const Result& r) {
    ++f.fights;
    f.allTimes.push_back(r.seconds);
    if (r.outcome == 1) {
        ++f.wins;
        f.winTimes.push_back(r.seconds);
        f.healthOnWin.push_back(float(r.healthLeft));
    }
    if (r.outcome == 0) ++f.timeouts;
}

}  // namespace

int main(int argc, char** argv) {
    int seeds = 10, jobs = 5, onlySet = 0;
    bool perLevel = false, perFight = false;
    std::filesystem::path file = content::LevelTable::defaultFile();
    for (int k = 1; k < argc; ++k) {
        if (!std::strcmp(argv[k], "--jobs") && k + 1 < argc)
            jobs = std::atoi(argv[++k]);
        else if (!std::strcmp(argv[k], "--set") && k + 1 < argc)
            onlySet = std::atoi(argv[++k]);
        else if (!std::strcmp(argv[k], "--file") && k + 1 < argc)
            file = argv[++k];
        else if (!std::strcmp(argv[k], "--fights"))
            perFight = true;
        else if (!std::strcmp(argv[k], "--levels"))
            perLevel = true;
        else
            seeds = std::atoi(argv[k]);
    }
    if (seeds <= 0 || jobs <= 0) {
        std::fprintf(stderr,
                     "usage: campaign_curve [seeds] [--jobs N] [--set S] [--levels] [--file F]\n");
        return 2;
    }
    eng::Log::setEchoToStderr(false);
    content::LevelTable table = content::LevelTable::fromFile(file);
    std::vector<content::LevelRow> rows;
    for (const auto& row : table.rows)
        if (onlySet == 0 || row.set == onlySet) rows.push_back(row);
    std::vector<Result> results = playAll(rows, seeds, jobs, file);

    std::map<int, Figures> bySet, byLevel;
    std::map<int, int> setOf;
    for (const auto& row : rows) setOf[row.scene] = row.set;
    for (const Result& r : results) {
        add(bySet[setOf[r.scene]], r);
        add(byLevel[r.scene], r);
    }
    std::printf("Campaign difficulty: the bot, no boosters or weapons, %d seeds a level\n", seeds);
    if (perFight) {
        std::sort(results.begin(), results.end(), [](const Result& a, const Result& b) {
            return a.scene != b.scene ? a.scene < b.scene : a.seed < b.seed;
        });
        for (const Result& r : results)
            std::printf("  LVL_%-3d seed %2d  %-5s  %5.1f s  health %3d\n", r.scene, r.seed,
                        r.outcome > 0   ? "won"
                        : r.outcome < 0 ? "lost"
                                        : "time",
                        r.seconds, r.healthLeft);
    }
    if (perLevel) {
        std::printf(
            "  level   set  wins  timeouts  median win s  median fight s  health left on wins\n");
        for (auto& [scene, f] : byLevel)
            std::printf("  LVL_%-3d %3d  %2d/%-2d  %8d  %12.1f  %14.1f  %19.0f\n", scene,
                        setOf[scene], f.wins, f.fights, f.timeouts, median(f.winTimes),
                        median(f.allTimes), median(f.healthOnWin));
    }
    std::printf("  set  fights  win share  timeouts  median win s  median fight s\n");
    for (auto& [set, f] : bySet)
        std::printf("  %3d  %6d  %8.0f%%  %8d  %12.1f  %14.1f\n", set, f.fights, 100 * f.share(),
                    f.timeouts, median(f.winTimes), median(f.allTimes));

    bool ok = true;
    auto check = [&ok](bool holds, const std::string& what) {
        std::printf("  %s  %s\n", holds ? "met   " : "MISSED", what.c_str());
        ok = ok && holds;
    };
    std::printf("Goals\n");
    if (bySet.count(1)) check(bySet[1].share() >= 0.8, "set 1 won at least 80 %");
    if (bySet.count(5))
        check(bySet[5].share() >= 0.2 && bySet[5].share() <= 0.6, "set 5 won 20 % to 60 %");
    for (int s = 2; s <= 5; ++s)
        if (bySet.count(s) && bySet.count(s - 1))
            check(bySet[s].share() < bySet[s - 1].share(),
                  "set " + std::to_string(s) + " won less often than set " + std::to_string(s - 1));
    std::string never, quick;
    for (auto& [scene, f] : byLevel) {
        if (f.wins == 0) never += " LVL_" + std::to_string(scene);
        if (setOf[scene] > 1 && f.wins > 0 && median(f.winTimes) < 5)
            quick += " LVL_" + std::to_string(scene);
    }
    check(never.empty(), "every level won at least once" + (never.empty() ? "" : ":" + never));
    check(quick.empty(),
          "no level after set 1 won in under 5 s median" + (quick.empty() ? "" : ":" + quick));
    return ok ? 0 : 1;
}
