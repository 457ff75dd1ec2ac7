// Every scene the game has, one after another with the bot at the controls, for an hour of game
// time run as fast as the machine goes: to show that loading, fighting and reloading scene after
// scene piles nothing up and breaks nothing.
//
//   soak_scenes [minutes of game time, default 60]
//
// Each ten minutes visit every registered scene once, for an equal share of the time; a fight
// that ends (time stands still) is started again by reloading its scene. The bot presses the
// buttons that lead into a fight. Every frame is drawn, as in the game: the drawing path and its
// caches take part, and the caches forget what a few frames no longer show as they would there. At
// the end a table per scene gives the visits, the loads, the live objects (just after the first and
// the last load, the lowest and highest floor of a visit, and the peak of a visit in the first and
// in the second half of the soak), the peak resident memory seen during its visits and any body
// found at a non-finite position; then the goals: the last ten minutes' peak memory within 10 % of
// the first ten minutes'; objects bounded (each scene starts with as many objects at every load
// from its second visit on, and the visit peaks of all scenes in the second half of the soak stay
// within 10 % of the first half's); no NaN. Exit code 1 when a goal is missed.
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/Content.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/PaintCache.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/UIAutomation.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/combat/FightBot.hpp"
#include "game/state/SharedFlags.hpp"
#include "game/state/StoreKeys.hpp"
#include "platform/device/ProcessMemory.hpp"
#include "platform/http/HttpClient.hpp"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFramesPerSecond = 60;
constexpr int kWindowMinutes = 10;      // one round of every scene, and the memory windows
constexpr float kFrozenForSeconds = 3;  // a fight whose time stood still this long is over
constexpr double kMemoryTolerance = 0.10;
constexpr double kObjectTolerance = 0.10;

// The buttons a player presses to get into a fight, whichever scene shows them.
const char* const kGoButtons[] = {"CloseToStart1Button", "CloseToStart2Button", "StartButton",
                                  "CloseToStartButton",  "ReadyButton",         "AdCloseButton"};

double mib(long kib) {
    return double(kib) / 1024;
}

struct SceneStats {
    int visits = 0;
    std::vector<size_t> afterLoad;    // live objects just after each load
    size_t laterLoads = 0;            // index in afterLoad of the first load of the second visit
    std::vector<size_t> visitPeaks;   // the most live objects during each visit
    std::vector<size_t> visitFloors;  // the fewest live objects during each visit
    long peakKiB = 0;
    int nanBodies = 0;
    std::string firstNan;

    // The larger of the peaks of the first half of the visits, or of the second half.
    size_t peakOfHalf(bool second) const {
        size_t half = visitPeaks.size() / 2, most = 0;
        for (size_t k = second ? half : 0; k < (second ? visitPeaks.size() : half); ++k)
            most = std::max(most, visitPeaks[k]);
        return most;
    }
    // The lowest floor of all visits, and the highest: a floor that climbs is a pile-up.
    std::pair<size_t, size_t> floorRange() const {
        auto [lo, hi] = std::minmax_element(visitFloors.begin(), visitFloors.end());
        return {*lo, *hi};
    }
};

// The promoted app's page asks its server when it opens; nothing of the soak leaves the machine.
class NoServer final : public plat::http::HttpClient {
  public:
    std::shared_ptr<plat::http::Fetch> get(plat::http::Request) override {
        auto fetch = std::make_shared<plat::http::Fetch>();
        fetch->finish({.error = "no promotion server in the soak"});
        return fetch;
    }
};

class Soak {
  public:
    explicit Soak(int minutes) : totalFrames_(long(minutes) * 60 * kFramesPerSecond) {
        eng::Log::setEchoToStderr(false);
        hf::resetSharedFlags();
        plat::http::setHttpClient(std::make_shared<NoServer>());
        eng::Random::seed(7);
        store_->setInt(hf::keys::kLanguage, 1);
        // Boosters and weapons on offer, as a player who has bought some would see them.
        for (auto key : hf::keys::kBoosterKeys) store_->setInt(key, 1000);
        for (auto key : hf::keys::kWeaponSlots) store_->setInt(key, 1);
        world_.setStore(store_.get());
        world_.setInput(&input_);
        eng::installUISystem(world_, *renderer_);
        renderer_->attach(world_);
        content::registerAll(world_);
        eng::GameObject& bot = world_.create("Bot");
        bot.setSurviveLoads(true);
        bot.addComponent<hf::FightBot>();
        scenes_ = world_.sceneNames();
    }

    int run() {
        const long framesPerVisit =
            long(kWindowMinutes) * 60 * kFramesPerSecond / long(scenes_.size());
        const long windowFrames = long(kWindowMinutes) * 60 * kFramesPerSecond;
        for (size_t visit = 0; frame_ < totalFrames_; ++visit) {
            const std::string& name = scenes_[visit % scenes_.size()];
            SceneStats& s = stats_[name];
            if (++s.visits == 2) s.laterLoads = s.afterLoad.size();
            load(name, s);
            size_t visitPeak = 0, visitFloor = world_.objects().size();
            for (long f = 0; f < framesPerVisit && frame_ < totalFrames_; ++f) {
                step(name, s);
                visitPeak = std::max(visitPeak, world_.objects().size());
                visitFloor = std::min(visitFloor, world_.objects().size());
                if (frame_ % kFramesPerSecond == 0) sample(name, s, windowFrames);
            }
            // A visit cut short by the end of the soak shows too little of a fight to compare.
            if (frame_ < totalFrames_ || s.visitPeaks.empty()) {
                s.visitPeaks.push_back(visitPeak);
                s.visitFloors.push_back(visitFloor);
            }
        }
        return report();
    }

  private:
    void load(const std::string& name, SceneStats& s) {
        world_.loadSceneNow(name);
        s.afterLoad.push_back(world_.objects().size());
        frozen_ = 0;
    }

    void step(const std::string& name, SceneStats& s) {
        ++frame_;
        if (frame_ % kFramesPerSecond == 0)
            for (const char* button : kGoButtons)
                if (world_.find(button)) eng::clickButton(world_, button);
        world_.runFrame(kFrame);
        input_.beginFrame();
        frozen_ = world_.time().timeScale == 0 ? frozen_ + kFrame : 0;
        if (frozen_ > kFrozenForSeconds) load(name, s);  // the fight is over: another one
    }

    void sample(const std::string& name, SceneStats& s, long windowFrames) {
        long rss = plat::device::residentKiB();
        s.peakKiB = std::max(s.peakKiB, rss);
        if (frame_ <= windowFrames) firstWindowKiB_ = std::max(firstWindowKiB_, rss);
        if (frame_ > totalFrames_ - windowFrames) lastWindowKiB_ = std::max(lastWindowKiB_, rss);
        for (auto* body : world_.findComponents<eng::Rigidbody>()) {
            eng::Vec2 p = body->position();
            if (std::isfinite(p.x) && std::isfinite(p.y)) continue;
            if (s.nanBodies++ == 0) s.firstNan = body->gameObject().name() + " in " + name;
        }
        if (frame_ % (long(kFramesPerSecond) * 60 * kWindowMinutes) == 0) {
            // The heap in use tells a leak from memory the allocator keeps for later.
            std::printf("minute %3ld: %zu objects in %s, resident %.1f MiB, heap in use %.1f MiB\n",
                        frame_ / kFramesPerSecond / 60, world_.objects().size(), name.c_str(),
                        mib(rss), double(mallinfo2().uordblks) / (1 << 20));
            std::fflush(stdout);
        }
    }

    int report() const {
        const eng::PaintCache& art = eng::paintCache();
        std::printf(
            "\npainted art kept at the end: %zu pictures, %.1f MiB (budget %.0f MiB), %llu "
            "paintings in all\n",
            art.size(), double(art.bytes()) / (1 << 20), double(art.budget()) / (1 << 20),
            static_cast<unsigned long long>(art.paintCount()));
        std::printf("\n%-16s %6s %6s %19s %15s %21s %9s %10s\n", "scene", "visits", "loads",
                    "objects after load", "visit floors", "visit peak 1st/2nd half", "peak MiB",
                    "NaN bodies");
        bool nan = false, steadyLoads = true;
        std::vector<std::string> grown;
        size_t earlyPeaks = 0, latePeaks = 0;
        for (const std::string& name : scenes_) {
            const SceneStats& s = stats_.at(name);
            const size_t early = s.peakOfHalf(false), late = s.peakOfHalf(true);
            const auto [floorLo, floorHi] = s.floorRange();
            std::printf("%-16s %6d %6zu %9zu -> %6zu %6zu .. %5zu %11zu / %7zu %9.1f %10d%s%s\n",
                        name.c_str(), s.visits, s.afterLoad.size(), s.afterLoad.front(),
                        s.afterLoad.back(), floorLo, floorHi, early, late, mib(s.peakKiB),
                        s.nanBodies, s.firstNan.empty() ? "" : "  first: ", s.firstNan.c_str());
            nan = nan || s.nanBodies > 0;
            // Nothing piles up across loads: from its second visit on, a scene starts with as
            // many objects every time (the first visit may come before the process-wide objects
            // that survive loads, such as the advertising front, were made).
            auto later = s.afterLoad.begin() + long(s.visits > 1 ? s.laterLoads : 0);
            if (*std::max_element(later, s.afterLoad.end()) !=
                *std::min_element(later, s.afterLoad.end())) {
                steadyLoads = false;
                grown.push_back(name);
            }
            earlyPeaks += early;
            latePeaks += late;
        }
        // One fight's peak varies with its course (shots in flight, fallen enemies, blood), by
        // half from one short visit to the next; summed over every scene, a climb would show.
        double objectGrowth = earlyPeaks > 0 ? double(latePeaks) / double(earlyPeaks) - 1 : 0;
        bool bounded = steadyLoads && objectGrowth <= kObjectTolerance;
        double growth = firstWindowKiB_ > 0 ? double(lastWindowKiB_) / firstWindowKiB_ - 1 : 0;
        bool flat = growth <= kMemoryTolerance;
        std::printf("\ngame time %.1f minutes, %zu scenes\n",
                    double(frame_) / kFramesPerSecond / 60, scenes_.size());
        std::printf(
            "memory: first %d minutes' peak %.1f MiB, last %d minutes' peak %.1f MiB "
            "(%+.1f %%): %s\n",
            kWindowMinutes, mib(firstWindowKiB_), kWindowMinutes, mib(lastWindowKiB_), growth * 100,
            flat ? "flat" : "GROWS");
        std::printf("objects: the same after every load of a scene from its second visit on: %s",
                    steadyLoads ? "yes" : "NO,");
        for (const std::string& name : grown) std::printf(" %s", name.c_str());
        std::printf(
            "\nobjects: visit peaks of all scenes, first half %zu, second half %zu (%+.1f %%): "
            "%s\n",
            earlyPeaks, latePeaks, objectGrowth * 100, bounded ? "bounded" : "GROW");
        std::printf("NaN in a body's position: %s\n", nan ? "FOUND" : "none");
        return flat && bounded && !nan ? 0 : 1;
    }

    long totalFrames_;
    long frame_ = 0;
    float frozen_ = 0;
    long firstWindowKiB_ = 0, lastWindowKiB_ = 0;
    std::unique_ptr<eng::ProgressStore> store_ = eng::ProgressStore::inMemory();
    eng::Input input_;
    std::unique_ptr<eng::Renderer> renderer_ = eng::Renderer::headless(1280, 720);
    eng::World world_;
    std::vector<std::string> scenes_;
    std::map<std::string, SceneStats> stats_;
};

}  // namespace

int main(int argc, char** argv) {
    int minutes = argc > 1 ? std::atoi(argv[1]) : 60;
    if (minutes < 2 * kWindowMinutes) {
        std::fprintf(stderr, "soak_scenes: at least %d minutes, so the two memory windows differ\n",
                     2 * kWindowMinutes);
        return 2;
    }
    Soak soak(minutes);
    int code = soak.run();
    hf::resetSharedFlags();
    return code;
}
