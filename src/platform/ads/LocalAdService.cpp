/*
 * Plays an ad network inside the game: loads are timers, their results random draws, and shown ads
 * overlays in the world. The world calls tick, which runs the due timers and then drains the event
 * queue that carries load results, errors and placement events to the game. Ad units and
 * placements share the timers, the settings, the frequency cap and the one overlay slot.
 */
#include "platform/ads/LocalAdService.hpp"

#include <algorithm>
#include <climits>

#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "platform/ads/AdOverlay.hpp"
#include "platform/ads/LocalAds.hpp"

namespace plat::ads {
namespace {

constexpr int kInvalidRequest = 1;
constexpr int kNoFill = 3;
constexpr double kTimeTolerance = 1e-6;

bool listed(const std::vector<std::string>& units, const std::string& unit) {
    return std::find(units.begin(), units.end(), unit) != units.end();
}

}  // namespace

LocalAdService::LocalAdService(eng::World& world, LocalAdSettings settings, uint64_t seed)
    : world_(world), settings_(std::move(settings)), random_(seed) {}

std::shared_ptr<LocalAdService> LocalAdService::create(eng::World& world,
                                                       LocalAdSettings settings) {
    const uint64_t seed = uint64_t(eng::Random::range(0, INT_MAX));
    std::shared_ptr<LocalAdService> service(new LocalAdService(world, std::move(settings), seed));
    // The world's system holds only a weak reference, so the world does not keep the service alive
    // and a tick after its end does nothing.
    std::weak_ptr<LocalAdService> weak = service;
    world.addSystem(eng::World::Phase::Late, [weak](eng::World&) {
        if (auto s = weak.lock()) s->tick();
    });
    return service;
}

// One object serves both registries. They keep weak references, so the caller must hold on to the
// service.
void LocalAdService::makeCurrent(const std::shared_ptr<LocalAdService>& service) {
    setAdService(service);
    setPlacementAdService(service);
}

std::shared_ptr<InterstitialAd> LocalAdService::createInterstitial(const std::string& unitId) {
    return std::make_shared<LocalInterstitial>(weak_from_this(), unitId);
}

std::shared_ptr<RewardedVideoAd> LocalAdService::rewardedVideo() {
    if (!rewarded_) rewarded_ = std::make_shared<LocalRewardedVideo>(weak_from_this());
    return rewarded_;
}

// Due loads finish first, so their events go out with this frame's others.
void LocalAdService::tick() {
    const double now = world_.time().unscaledTime;
    std::vector<Timer> due;
    // Due timers go to the back, each group keeping its order: at 10 s, dues of 9.5, 12 and 10
    // leave 12 waiting. They are taken out before any action runs, because actions schedule new
    // timers and that may reallocate the vector.
    auto split = std::stable_partition(timers_.begin(), timers_.end(), [now](const Timer& t) {
        return t.dueAt > now + kTimeTolerance;
    });
    std::move(split, timers_.end(), std::back_inserter(due));
    timers_.erase(split, timers_.end());
    for (Timer& t : due) t.action();
    queue_.drain();
}

void LocalAdService::schedule(double delaySeconds, std::function<void()> action) {
    timers_.push_back({world_.time().unscaledTime + delaySeconds, std::move(action)});
}

// Decided when the load finishes, so a change of the settings meanwhile still counts.
std::optional<AdError> LocalAdService::drawOutcome(AdKind kind, const std::string& unitId) {
    // An empty id means a placement, which is in neither unit list and skips that check.
    if (!unitId.empty()) {
        const auto& units =
            kind == AdKind::Interstitial ? settings_.interstitialUnits : settings_.rewardedUnits;
        if (!listed(units, unitId))
            return AdError{kInvalidRequest, "Invalid ad unit id '" + unitId + "'"};
    }
    // The draw lies in [0, 1), so a probability of 0 never fails and 1 always does; at 0.1 a draw
    // of 0.07 fails and 0.42 loads.
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    if (chance(random_) < settings_.failureProbability) return AdError{kNoFill, "No fill"};
    return std::nullopt;
}

void LocalAdService::startLoad(AdKind kind, const std::string& unitId,
                               std::function<void(LoadResult)> done) {
    if (unitId.empty()) {
        // Refused on the spot by a real SDK too, but still reported from the frame loop.
        post([done] { done({AdError{kInvalidRequest, "The ad unit id is empty"}}); });
        return;
    }
    ++(kind == AdKind::Interstitial ? stats_.interstitialLoads : stats_.rewardedLoads);
    // Capturing this is enough, as the timer belongs to the service and runs only from its tick.
    // An unknown unit fails here, after the delay, unlike an empty one.
    schedule(settings_.loadDelaySeconds, [this, kind, unitId, done] {
        LoadResult result{drawOutcome(kind, unitId)};
        post([done, result] { done(result); });
    });
}

// Counted from the game's start, as the network counts a session: the time of the running world.
bool LocalAdService::interstitialCapped() const {
    // With the default 90 s start and 120 s interval, nothing shows at 89 s, and an interstitial
    // shown at 100 s holds back the next until 220 s. A negative lastInterstitialAt_ means none
    // has been shown.
    const double now = world_.time().unscaledTime + kTimeTolerance;
    if (now < settings_.interstitialStartDelaySeconds) return true;
    return lastInterstitialAt_ >= 0 &&
           now - lastInterstitialAt_ < settings_.interstitialMinIntervalSeconds;
}

bool LocalAdService::openOverlay(AdKind kind, bool testAd, std::function<void()> onRewardEarned,
                                 std::function<void(bool)> onClosed,
                                 std::function<void()> onLeftApplication) {
    if (overlayOpen_) return false;
    overlayOpen_ = true;
    ++stats_.shows;
    if (kind == AdKind::Interstitial) {
        ++stats_.interstitialShows;
        lastInterstitialAt_ = world_.time().unscaledTime;
    }
    std::weak_ptr<LocalAdService> weak = weak_from_this();
    OverlayDef def;
    def.kind = kind;
    def.closeDelaySeconds = settings_.interstitialCloseDelaySeconds;
    def.videoSeconds = settings_.rewardedVideoSeconds;
    def.testAd = testAd;
    def.artSeed = random_();
    def.onRewardEarned = std::move(onRewardEarned);
    // The overlay can outlive the service, hence the weak reference. The slot is freed before the
    // caller's callback, which may then open another ad.
    def.onClosed = [weak, onClosed = std::move(onClosed)](bool earned) {
        if (auto s = weak.lock()) s->overlayOpen_ = false;
        if (onClosed) onClosed(earned);
    };
    def.onLeftApplication = std::move(onLeftApplication);
    def.text = text_;
    openAdOverlay(world_, std::move(def));
    return true;
}

// --- The placement service -------------------------------------------------------------------

void LocalAdService::initialize(const std::string& gameId, bool testMode) {
    if (initialized_) return;
    // A bad id leaves the service uninitialised, so a later call with a good one still works;
    // after a success, further calls are ignored.
    if (!isGameId(gameId)) {
        post([self = shared_from_this(), gameId] {
            self->error.emit({kInvalidRequest, "Invalid game id '" + gameId + "'"});
        });
        return;
    }
    initialized_ = true;
    testMode_ = testMode;
    // All the placements exist before the first load starts, so the lookup in loadPlacement adds
    // no entry while the second loop walks the map.
    for (auto& [id, kind] : settings_.placements) placements_[id] = Placement{kind};
    for (auto& [id, placement] : placements_) loadPlacement(id);
}

// The service keeps its placements loaded by itself, retrying failures with a growing wait.
void LocalAdService::loadPlacement(const std::string& id) {
    // A placement goes from Loading to Ready, or to Waiting and back to Loading. After a wait of 5
    // s and a load delay of 1.5 s, the next result comes 6.5 s after the failure.
    placements_[id].state = PlacementState::Loading;
    ++stats_.placementLoads;
    schedule(settings_.loadDelaySeconds, [this, id] {
        Placement& p = placements_[id];
        if (auto err = drawOutcome(p.kind, {})) {
            p.state = PlacementState::Waiting;
            const double wait = p.backoff.next();
            post([self = shared_from_this(), id, e = *err] {
                self->error.emit({e.code, "Placement '" + id + "' failed to load: " + e.message});
            });
            schedule(wait, [this, id] { loadPlacement(id); });
            return;
        }
        p.state = PlacementState::Ready;
        p.backoff.reset();
        post([self = shared_from_this(), id] { self->ready.emit(id); });
    });
}

// The ready event tells only that the load finished; a loaded interstitial still reads as not
// ready while the cap holds.
bool LocalAdService::isReady(const std::string& id) const {
    auto it = placements_.find(id);
    if (it == placements_.end() || it->second.state != PlacementState::Ready) return false;
    return it->second.kind != AdKind::Interstitial || !interstitialCapped();
}

void LocalAdService::show(const std::string& id) {
    // Every refusal posts an error and then a Failed finish in one event, so a caller waiting for
    // finished hears back.
    auto refuse = [this, id](std::string why) {
        post([self = shared_from_this(), id, why] {
            self->error.emit({kInvalidRequest, why});
            self->finished.emit(id, ShowResult::Failed);
        });
    };
    auto it = placements_.find(id);
    if (!initialized_) return refuse("The video service is not initialised");
    if (it == placements_.end()) return refuse("Placement '" + id + "' does not exist");
    if (it->second.state != PlacementState::Ready)
        return refuse("Placement '" + id + "' is not ready");
    const AdKind kind = it->second.kind;
    if (kind == AdKind::Interstitial && interstitialCapped()) {
        noteCappedShow();
        return refuse("Placement '" + id + "' is held back by the frequency cap");
    }
    std::weak_ptr<LocalAdService> weak = weak_from_this();
    bool opened = openOverlay(
        kind, testMode_, nullptr,
        [weak, id, kind](bool earned) {
            if (auto s = weak.lock()) s->placementShown(id, kind, earned);
        },
        nullptr);
    if (!opened) return refuse("Another ad is on screen");
    // Showing is not Ready, so the placement refuses another show until placementShown has loaded
    // it again.
    it->second.state = PlacementState::Showing;
    post([self = shared_from_this(), id] { self->started.emit(id); });
}

void LocalAdService::placementShown(const std::string& id, AdKind kind, bool earned) {
    // An interstitial can only be closed once its wait is over, so every close completes it.
    const ShowResult result =
        kind == AdKind::Interstitial || earned ? ShowResult::Completed : ShowResult::Skipped;
    // Posted before the reload starts, so finished goes out ahead of the placement's next ready or
    // error.
    post([self = shared_from_this(), id, result] { self->finished.emit(id, result); });
    loadPlacement(id);
}

}  // namespace plat::ads
