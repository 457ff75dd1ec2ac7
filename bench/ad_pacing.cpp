// How often a player meets an interstitial: ten minutes of campaign levels from a fresh install,
// played headless at 60 frames a second by the bot (FightBot) with a player's hand on the panels.
// The game runs with the shipped ad settings (data/ads.json: its frequency cap, its load delays and
// failures), so what is counted is what a new player would see.
//
//   ad_pacing [minutes, default 10] [--seed N, default 1]
//
// The hand waits a moment drawn from the seed before each press: it closes the start and info
// panels, takes the double reward on every other won level (a rewarded video, which it watches to
// the end), goes on from the win panel, retries a lost level, and closes each ad once its close
// button shows. A fight that runs past 150 s is restarted from the pause panel.
//
// Prints every interstitial with its time and the nearest knockout, then the totals; exit code 1
// unless at most 5 interstitials were shown per 10 minutes and none within 1.5 s of a death.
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
#include "content/services/AdFront.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/UIAutomation.hpp"
#include "game/campaign/UIPlayMode.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/FightBot.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/SharedFlags.hpp"
#include "game/state/StoreKeys.hpp"
#include "platform/ads/AdOverlay.hpp"
#include "platform/ads/LocalAdService.hpp"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr double kNearDeath = 1.5;
constexpr int kMostPerTenMinutes = 5;
constexpr double kFightLimit = 150;

class Session {
  public:
    explicit Session(uint64_t seed) {
        hf::resetSharedFlags();
        eng::Random::seed(seed);
        world_.setStore(store_.get());
        world_.setInput(&input_);
        content::registerAll(world_);
        ads_ = content::installLocalAds(world_);
        content::createAdFront(world_);
        eng::GameObject& bot = world_.create("Bot");
        bot.setSurviveLoads(true);
        bot.addComponent<hf::FightBot>();
        world_.loadSceneNow("LVL_1");
    }
    ~Session() { hf::resetSharedFlags(); }

    double now() const { return world_.time().unscaledTime; }

    void frame() {
        world_.runFrame(kFrame);
        input_.beginFrame();
        noteDeaths();
        const int shows = ads_->stats().interstitialShows;
        for (; seenShows_ < shows; ++seenShows_) interstitials.push_back(now());
        act();
    }

    std::vector<double> interstitials, deaths;
    int wins = 0, losses = 0, restarts = 0, videos = 0, videosWatched = 0;

  private:
    bool shown(const char* name) const {
        const eng::GameObject* o = world_.find(name);
        return o && o->activeInHierarchy();
    }
    // The hand presses once its wait for this screen is over; a new screen draws a new wait.
    bool ready(const std::string& screen, float least, float most) {
        if (screen != screen_) {
            screen_ = screen;
            pressAt_ = now() + eng::Random::rangeFloat(least, most);
        }
        return now() >= pressAt_;
    }
    void press(const char* button) {
        eng::clickButton(world_, button);
        screen_.clear();
    }

    void act() {
        if (shown(plat::ads::overlay::kRoot)) {
            // A rewarded video is watched until it has paid; an interstitial closed once it can be.
            const auto* ad = world_.findComponent<plat::ads::AdOverlay>();
            const bool video = shown("AdProgress");
            if (video && !(ad && ad->rewardEarned())) return;
            if (shown(plat::ads::overlay::kCloseButton) && ready("ad", 0.3f, 1.5f)) {
                videosWatched += video;
                press(plat::ads::overlay::kCloseButton);
            }
            return;
        }
        if (shown("PausePanel")) {
            if (ready("pause", 0.3f, 1.0f)) press("RestartButton");
            return;
        }
        if (shown("StartPanel")) {
            if (ready("start", 0.5f, 2.0f)) press("CloseToStart1Button");
        } else if (shown("PanelInfo")) {
            if (ready("info", 0.5f, 2.0f)) {
                press("CloseToStart2Button");
                fightFrom_ = now();
            }
        } else if (shown("PanelMoney")) {
            if (!ready("money", 1.0f, 3.0f)) return;
            const bool twice = wins % 2 == 1 && shown("X2MoneyWinButton");
            videos += twice;
            press(twice ? "X2MoneyWinButton" : "CloseMoneyButton");
        } else if (shown("PanelWin")) {
            if (ready("win", 1.0f, 3.0f)) {
                ++wins;
                press("NextWinButton");
            }
        } else if (shown("PanelLose")) {
            if (ready("lose", 1.0f, 3.0f)) {
                ++losses;
                press("RestartLoseButton");
            }
        } else if (fightFrom_ > 0 && now() - fightFrom_ > kFightLimit) {
            if (auto* level = world_.findComponent<hf::UIPlayMode>()) {
                ++restarts;
                fightFrom_ = 0;
                level->Pause();
            }
        }
    }

    // A fighter's knockout, when its health is first seen at the end.
    void noteDeaths() {
        for (const auto* h : world_.findComponents<hf::PlayerHealth>())
            if (h->iHealth <= 0) noteDeath(h->gameObject().id());
        for (const auto* h : world_.findComponents<hf::EnemyHealth>())
            if (h->Health < 1) noteDeath(h->gameObject().id());
    }
    void noteDeath(eng::ObjectId id) {
        if (dead_.emplace(id, true).second) deaths.push_back(now());
    }

    std::unique_ptr<eng::ProgressStore> store_ = eng::ProgressStore::inMemory();
    eng::Input input_;
    eng::World world_;
    std::shared_ptr<plat::ads::LocalAdService> ads_;
    int seenShows_ = 0;
    std::string screen_;
    double pressAt_ = 0;
    double fightFrom_ = 0;
    std::map<eng::ObjectId, bool> dead_;
};

// The knockout nearest to `t`, before or after it; a huge value when there is none.
double nearestDeath(const std::vector<double>& deaths, double t) {
    double best = 1e9;
    for (double d : deaths) best = std::min(best, std::fabs(t - d));
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    double minutes = 10;
    uint64_t seed = 1;
    for (int k = 1; k < argc; ++k) {
        if (!std::strcmp(argv[k], "--seed") && k + 1 < argc)
            seed = std::strtoull(argv[++k], nullptr, 10);
        else
            minutes = std::atof(argv[k]);
    }
    if (!(minutes > 0 && minutes <= 600)) {
        std::fprintf(stderr, "usage: ad_pacing [minutes 0..600] [--seed N]\n");
        return 2;
    }
    eng::Log::setEchoToStderr(false);
    Session session(seed);
    const int frames = int(minutes * 60 * 60 + 0.5);
    for (int k = 0; k < frames; ++k) {
        session.frame();
        if (k % 3600 == 0) eng::Log::clear();  // the log keeps its lines in memory
    }

    int near = 0;
    for (double t : session.interstitials) {
        const double gap = nearestDeath(session.deaths, t);
        near += gap < kNearDeath;
        std::printf("interstitial at %7.2f s, nearest knockout %s\n", t,
                    gap < 1e8 ? (std::to_string(gap).substr(0, 5) + " s away").c_str() : "none");
    }
    const int shown = int(session.interstitials.size());
    const double allowed = kMostPerTenMinutes * minutes / 10;
    std::printf(
        "%.1f min, seed %llu: %d levels won, %d lost, %d restarted, %d double rewards asked for "
        "(%d videos watched to their reward), %d knockouts\n",
        minutes, static_cast<unsigned long long>(seed), session.wins, session.losses,
        session.restarts, session.videos, session.videosWatched, int(session.deaths.size()));
    std::printf("interstitials shown: %d (goal: at most %.1f)\n", shown, allowed);
    std::printf("interstitials within %.1f s of a knockout: %d (goal: 0)\n", kNearDeath, near);
    const bool ok = shown <= allowed + 1e-9 && near == 0;
    std::printf("%s\n", ok ? "goals met" : "GOALS MISSED");
    return ok ? 0 : 1;
}
