// How long a player waits for a scene. Cold: the game launched headless into each registered
// scene, from the launch until the process is done with its one drawn frame (so an upper bound of
// launch to first frame), once on a first start ever (an empty data folder) and once on a later
// start (the folder a first start left: the progress and the kept music). Warm: inside one running
// game that opened on the hub, each scene loaded and its first frame drawn, on its first visit
// (nothing of it painted yet) and on its second (what it paints is kept).
//
//   cold_start [--game PATH] [--rounds N, default 3] [--scene NAME]...
//
// PATH is the program to launch (default: hingefight beside this bench), so that two builds can
// be compared in one run. Run pinned to one core (taskset -c N): a launched game inherits it.
// Each figure is the min / median / max over the rounds; the goals are 300 ms cold, 100 ms warm.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.hpp"
#include "content/hub/MenuScene.hpp"
#include "content/music/Music.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/state/SharedFlags.hpp"
#include "game/state/StoreKeys.hpp"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kColdGoal = 300, kWarmGoal = 100;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Options {
    std::string game;
    int rounds = 3;
    bool warmRound = false;
    std::vector<std::string> scenes;
};

// Milliseconds from the launch to the end of a headless run of one frame; negative on failure.
double launch(const std::string& game, const std::string& scene, const std::string& dataDir) {
    std::vector<std::string> args = {game,         "--headless", "--scene", scene,
                                     "--seconds",  "0",          "--seed",  "1",
                                     "--data-dir", dataDir,      "--date",  "2024-03-15"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    auto start = Clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, game.c_str(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return -1;
    return msSince(start);
}

// A game inside this process, as the program runs it, opened on the hub.
class RunningGame {
  public:
    RunningGame() {
        hf::resetSharedFlags();
        eng::Random::seed(1);
        store_->setInt(hf::keys::kLanguage, 1);
        world_.setStore(store_.get());
        world_.setInput(&input_);
        audio_->attachTo(world_);
        eng::installUISystem(world_, *renderer_);
        renderer_->attach(world_);
        content::registerAll(world_);
        world_.instantiate(content::kMusicTemplate);
        world_.loadSceneNow("Menu");
        for (int i = 0; i < 30; ++i) world_.runFrame(1.0f / 60);
    }
    ~RunningGame() { hf::resetSharedFlags(); }
    std::vector<std::string> scenes() const { return world_.sceneNames(); }
    // The load and the scene's first frame.
    double visit(const std::string& scene) {
        auto start = Clock::now();
        world_.loadSceneNow(scene);
        world_.runFrame(1.0f / 60);
        double ms = msSince(start);
        for (int i = 0; i < 10; ++i) world_.runFrame(1.0f / 60);
        return ms;
    }

  private:
    std::unique_ptr<eng::ProgressStore> store_ = eng::ProgressStore::inMemory();
    std::unique_ptr<eng::AudioDevice> audio_ = eng::AudioDevice::open(true);
    eng::Input input_;
    std::unique_ptr<eng::Renderer> renderer_ = eng::Renderer::headless(1280, 720);
    eng::World world_;
};

struct Spread {
    double min = 0, median = 0, max = 0;
};

Spread spreadOf(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

enum Figure { kFirstStart, kLaterStart, kFirstVisit, kSecondVisit, kFigures };
const char* const kFigureNames[kFigures] = {"cold, first start", "cold, later start",
                                            "warm, first visit", "warm, second visit"};

using Samples = std::map<std::string, std::array<std::vector<double>, kFigures>>;

void coldRound(const Options& o, const std::vector<std::string>& scenes, Samples& samples) {
    for (const std::string& scene : scenes) {
        std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("hf-cold-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        double first = launch(o.game, scene, dir.string());
        double later = launch(o.game, scene, dir.string());
        std::filesystem::remove_all(dir);
        if (first < 0 || later < 0) std::fprintf(stderr, "cold_start: %s failed\n", scene.c_str());
        samples[scene][kFirstStart].push_back(first);
        samples[scene][kLaterStart].push_back(later);
    }
}

// A warm round runs in a process of its own (this bench, launched with --warm-round), so that
// each round's game starts with nothing painted, as a player's does.
void warmRound(const std::vector<std::string>& scenes) {
    RunningGame game;
    for (int pass = 0; pass < 2; ++pass)
        for (const std::string& scene : scenes)
            std::printf("%d %.3f %s\n", pass, game.visit(scene), scene.c_str());
}

bool warmRoundApart(const char* self, const std::vector<std::string>& scenes, Samples& samples) {
    std::string command = std::string(self) + " --warm-round 1";
    for (const std::string& scene : scenes) command += " --scene '" + scene + "'";
    FILE* out = popen(command.c_str(), "r");
    if (!out) return false;
    int pass = 0;
    double ms = 0;
    char scene[256];
    while (std::fscanf(out, "%d %lf %255s", &pass, &ms, scene) == 3)
        samples[scene][pass == 0 ? kFirstVisit : kSecondVisit].push_back(ms);
    return pclose(out) == 0;
}

int report(const Samples& samples) {
    std::printf("%-26s", "ms (min/median/max)");
    for (const char* name : kFigureNames) std::printf(" %24s", name);
    std::printf("\n");
    std::array<std::vector<double>, kFigures> medians;
    std::array<std::pair<double, std::string>, kFigures> worst{};
    for (const auto& [scene, figures] : samples) {
        std::printf("%-26s", scene.c_str());
        for (int f = 0; f < kFigures; ++f) {
            Spread s = spreadOf(figures[size_t(f)]);
            std::printf("   %6.0f / %6.0f / %6.0f", s.min, s.median, s.max);
            medians[size_t(f)].push_back(s.median);
            if (s.median > worst[size_t(f)].first) worst[size_t(f)] = {s.median, scene};
        }
        std::printf("\n");
    }
    bool met = true;
    for (int f = 0; f < kFigures; ++f) {
        double goal = f < kFirstVisit ? kColdGoal : kWarmGoal;
        Spread s = spreadOf(medians[size_t(f)]);
        bool ok = worst[size_t(f)].first <= goal;
        met = met && (f == kFirstStart || ok);
        std::printf("%s: median over the scenes %.0f ms, slowest %s %.0f ms (goal %.0f: %s)\n",
                    kFigureNames[f], s.median, worst[size_t(f)].second.c_str(),
                    worst[size_t(f)].first, goal, ok ? "met" : "MISSED");
    }
    return met ? 0 : 1;
}

Options parse(int argc, char** argv) {
    Options o;
    o.game = (std::filesystem::path(argv[0]).parent_path() / "hingefight").string();
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--game") o.game = argv[i + 1];
        if (a == "--rounds") o.rounds = std::max(1, std::atoi(argv[i + 1]));
        if (a == "--scene") o.scenes.push_back(argv[i + 1]);
        if (a == "--warm-round") o.warmRound = true;
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    Options o = parse(argc, argv);
    eng::Log::setEchoToStderr(false);
    std::vector<std::string> scenes = o.scenes;
    if (scenes.empty()) scenes = RunningGame().scenes();
    if (o.warmRound) {
        warmRound(scenes);
        return 0;
    }
    Samples samples;
    // Rounds of cold and warm in turns, so that a busy spell of the machine is shared.
    for (int round = 0; round < o.rounds; ++round) {
        coldRound(o, scenes, samples);
        if (!warmRoundApart(argv[0], scenes, samples))
            std::fprintf(stderr, "cold_start: a warm round failed\n");
    }
    std::printf("game %s, %d rounds, %zu scenes\n", o.game.c_str(), o.rounds, scenes.size());
    return report(samples);
}
