// How the fighters feel, in numbers, headless: level 1 with nobody steering, the way a player
// meets it after closing the start panels.
//
//   feel [seeds, default 20]
//
// Standing: at the end of the count-in, the share of fighters whose head is above its hips
// (goal: 90 % or more of each side). Recovery: during the count-in (nobody steers, nothing hurts)
// each fighter is thrown sideways as a clash throws it, and the time from the throw until it
// stands again is taken (goal: median 1.2 s or less). Lift: the player holds "up" for one and for
// three seconds from standing, and the head's highest point above its standing height is given
// in body heights (goal: 1.5 or less for the one-second hold).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.hpp"
#include "content/fighters/Fighters.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/ui/UIAutomation.hpp"
#include "game/combat/IgnoreColl.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/state/SharedFlags.hpp"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kBodyHeight = 2.16f;  // soles to the top of the head
// Upright: the head's centre at least this far above the lower body's.
constexpr float kUpright = 0.6f;

struct Pose {
    float head = 0, hips = 0;
    bool upright() const { return head - hips > kUpright; }
};

class Level {
  public:
    explicit Level(uint64_t seed) {
        hf::resetSharedFlags();
        eng::Random::seed(seed);
        world_.setStore(store_.get());
        world_.setInput(&input_);
        content::registerAll(world_);
        world_.loadSceneNow("LVL_1");
        frames(2);
    }
    ~Level() { hf::resetSharedFlags(); }

    void frames(int n) {
        for (int k = 0; k < n; ++k) {
            world_.runFrame(kFrame);
            input_.beginFrame();
        }
    }
    void seconds(float s) { frames(int(s * 60 + 0.5f)); }
    bool startCountIn() {
        return eng::clickButton(world_, "CloseToStart1Button") &&
               eng::clickButton(world_, "CloseToStart2Button");
    }
    bool fightOpen() const { return hf::match().fightOf(hf::CountdownKind::Campaign); }
    eng::Input& input() { return input_; }

    // Every fighter of the scene, the player's first.
    std::vector<content::FighterRig> fighters() {
        std::vector<content::FighterRig> out;
        for (auto* f : world_.findComponents<hf::IgnoreColl>())
            out.push_back(content::fighterRigOf(f->gameObject()));
        std::stable_partition(out.begin(), out.end(), [](const content::FighterRig& r) {
            return r.root->getComponent<hf::PlayerHealth>() != nullptr;
        });
        return out;
    }
    static Pose pose(const content::FighterRig& r) {
        return {r[content::Limb::Head]->position().y, r[content::Limb::BodyDown]->position().y};
    }
    // A clash's blow that floors the fighter: the head and chest flung sideways and down, the
    // rest left to follow.
    static void throwDown(const content::FighterRig& r, float direction) {
        r[content::Limb::Head]->getComponent<eng::Rigidbody>()->setVelocity({direction * 12, -9});
        r[content::Limb::BodyUp]->getComponent<eng::Rigidbody>()->setVelocity({direction * 8, -6});
    }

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

void standing(int seeds) {
    int upright[2] = {0, 0}, seen[2] = {0, 0};
    for (int seed = 1; seed <= seeds; ++seed) {
        Level level{uint64_t(seed)};
        level.seconds(0.3f + 0.1f * float(seed % 7));
        if (!level.startCountIn()) std::exit(1);
        while (!level.fightOpen()) level.frames(1);
        auto rigs = level.fighters();
        for (size_t k = 0; k < rigs.size() && k < 2; ++k) {
            ++seen[k];
            upright[k] += Level::pose(rigs[k]).upright();
        }
    }
    std::printf("Standing at the count-in's end (goal >= 90 %%), %d seeds\n", seeds);
    for (int k = 0; k < 2; ++k)
        std::printf("  %-7s %2d/%2d  %3.0f %%\n", k == 0 ? "player" : "enemy", upright[k], seen[k],
                    seen[k] ? 100.0 * upright[k] / seen[k] : 0.0);
}

// Seconds from the throw until the fighter, having gone down, has stood upright again for a
// quarter of a second; the count-in's remaining time when it never does. A throw that does not
// floor the fighter is counted apart.
void recovery(int seeds) {
    constexpr float kLimit = 3.2f;
    std::vector<float> times;
    int never = 0, stayedUp = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        Level level{uint64_t(seed)};
        if (!level.startCountIn()) std::exit(1);
        level.seconds(0.5f);
        auto rigs = level.fighters();
        const float direction = seed % 2 ? 1.0f : -1.0f;
        for (auto& r : rigs) Level::throwDown(r, direction);
        std::vector<float> firstUp(rigs.size(), -1);
        std::vector<int> upFrames(rigs.size(), 0);
        std::vector<bool> wentDown(rigs.size(), false);
        for (int f = 1; f <= int(kLimit * 60); ++f) {
            level.frames(1);
            for (size_t k = 0; k < rigs.size(); ++k) {
                if (firstUp[k] >= 0) continue;
                const bool up = Level::pose(rigs[k]).upright();
                wentDown[k] = wentDown[k] || !up;
                upFrames[k] = up && wentDown[k] ? upFrames[k] + 1 : 0;
                if (upFrames[k] == 15) firstUp[k] = float(f - 14) / 60;
            }
        }
        for (size_t k = 0; k < rigs.size(); ++k) {
            if (!wentDown[k]) {
                ++stayedUp;
                continue;
            }
            times.push_back(firstUp[k] >= 0 ? firstUp[k] : kLimit);
            never += firstUp[k] < 0;
        }
    }
    std::printf("Throw to standing (goal: median <= 1.2 s), %zu knock-downs, %d throws stood\n",
                times.size(), stayedUp);
    std::printf("  median %.2f s, slowest %.2f s, never stood within %.1f s: %d\n", median(times),
                times.empty() ? 0 : *std::max_element(times.begin(), times.end()), kLimit, never);
}

float peakLift(uint64_t seed, float hold) {
    Level level{seed};
    if (!level.startCountIn()) std::exit(1);
    level.seconds(0.4f);
    const content::FighterRig player = level.fighters().front();
    const float stand = Level::pose(player).head;
    float peak = stand;
    for (int f = 0; f < int((hold + 1.5f) * 60); ++f) {
        level.input().setScriptAxis("Vertical", f < int(hold * 60) ? 1.0f : 0.0f);
        level.frames(1);
        peak = std::max(peak, Level::pose(player).head);
    }
    level.input().clearScriptAxes();
    return (peak - stand) / kBodyHeight;
}

void lift(int seeds) {
    std::printf("Held \"up\" from standing: the head's peak above standing, body heights\n");
    for (float hold : {1.0f, 3.0f}) {
        std::vector<float> peaks;
        for (int seed = 1; seed <= std::min(seeds, 5); ++seed)
            peaks.push_back(peakLift(uint64_t(seed), hold));
        std::printf("  held %.0f s: median %.2f, highest %.2f%s\n", hold, median(peaks),
                    *std::max_element(peaks.begin(), peaks.end()),
                    hold < 2 ? " (goal <= 1.5)" : "");
    }
}

}  // namespace

int main(int argc, char** argv) {
    int seeds = argc > 1 ? std::atoi(argv[1]) : 20;
    if (seeds <= 0) {
        std::fprintf(stderr, "usage: feel [seeds > 0]\n");
        return 2;
    }
    eng::Log::setEchoToStderr(false);
    standing(seeds);
    recovery(seeds);
    lift(seeds);
    return 0;
}
