/*
 * Keeps at most one interstitial request and releases it when its break comes. request() replaces
 * the waiting one and notes fight ends and scene starts; update() then drops it, leaves it waiting
 * or calls `show`. noteShown() supplies the time that later decides whether a scene start may
 * pass.
 */
#include "game/services/AdBreaks.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "game/combat/Knockout.hpp"
#include "game/services/AdController.hpp"

namespace hf {
namespace {

constexpr double kTimeTolerance = 1e-6;
// A scene asks during its load, at the end of a frame; the frame after draws it for the first
// time, and the one after that may cover it.
constexpr uint64_t kFramesToFirstDrawn = 2;

}  // namespace

void AdBreaks::request(const eng::World& world, AdBreak kind, eng::ObjectRef owner) {
    const double now = world.time().unscaledTime;
    if (kind == AdBreak::FightEnd) lastFightEndAt_ = now;
    // Only scene starts raise the count: for a fight end, && skips the increment.
    const bool sessionsFirst = kind == AdBreak::SceneStart && sceneStarts_++ == 0;
    pending_ = Pending{kind, owner, world.time().frameCount, now, sessionsFirst};
}

bool AdBreaks::breakHasCome(const eng::World& world, const Pending& p) const {
    const double now = world.time().unscaledTime + kTimeTolerance;
    // This holds back scene starts too: after a fight end at 100 s, nothing passes before 101.5 s.
    if (lastFightEndAt_ >= 0 && now < lastFightEndAt_ + kResultSeconds) return false;
    if (p.kind == AdBreak::SceneStart)
        return world.time().frameCount >= p.frame + kFramesToFirstDrawn;
    return now >= p.at + kResultSeconds && !knockedOutFighterFalling(world);
}

void AdBreaks::noteShown(const eng::World& world) {
    lastShownAt_ = world.time().unscaledTime;
}

bool AdBreaks::sceneStartAllowed(const eng::World& world, const Pending& p) const {
    if (p.sessionsFirst) return false;
    const double now = world.time().unscaledTime + kTimeTolerance;
    return lastShownAt_ < 0 || now >= lastShownAt_ + kQuietSeconds;
}

void AdBreaks::update(const eng::World& world, const std::function<void()>& show) {
    if (!pending_) return;
    const eng::ObjectRef& owner = pending_->owner;
    if (owner.id() && (!owner || owner->destroyPending())) {
        pending_.reset();
        return;
    }
    if (!breakHasCome(world, *pending_)) return;
    // Copied and cleared before `show` runs, so a request made from inside it is kept; a refused
    // scene start is dropped, not tried again.
    const Pending p = *pending_;
    pending_.reset();
    if (p.kind == AdBreak::SceneStart && !sceneStartAllowed(world, p)) return;
    show();
}

void requestInterstitialAt(AdBreak kind, eng::ObjectRef owner) {
    if (AdController* ads = AdController::Instance()) ads->ShowInterstitialAt(kind, owner);
}

}  // namespace hf
