/*
 * Takes each ad object through its states: a load asks the service for an outcome, a show opens
 * the service's overlay, and handlers hear of both through signals. The objects hold the service
 * weakly, so once it is gone loadAd() and show() return without an event. Everything a show
 * reports is posted to the service's queue, while a finished load emits directly from the
 * service's completion callback. Pending callbacks share ownership of the ad, so it must be owned
 * by a shared_ptr.
 */
#include "platform/ads/LocalAds.hpp"

#include "platform/ads/LocalAdService.hpp"

namespace plat::ads {
namespace {

// Error codes of the kind real networks use.
constexpr int kInternalError = 0;
constexpr int kInvalidRequest = 1;

}  // namespace

void LocalInterstitial::loadAd(const AdRequest&) {
    auto service = service_.lock();
    if (!service) return;
    if (state_ == State::Loading || state_ == State::Loaded) return;  // one ad per object
    // The refusal is posted, so the caller hears of it after loadAd() has returned, and the state
    // stays Shown. New and Failed fall through, which lets a failed ad be loaded again.
    if (state_ == State::Shown) {
        service->post([self = shared_from_this()] {
            self->failedToLoad.emit(
                *self, {kInvalidRequest, "This interstitial was already shown; make a new one"});
        });
        return;
    }
    state_ = State::Loading;
    service->startLoad(AdKind::Interstitial, unitId_,
                       [self = shared_from_this()](LocalAdService::LoadResult r) {
                           // The state is settled before the signal goes out: a failedToLoad
                           // handler that calls loadAd() again finds Failed, where Loading would
                           // make that call return unheard.
                           self->state_ = r.error ? State::Failed : State::Loaded;
                           if (r.error)
                               self->failedToLoad.emit(*self, *r.error);
                           else
                               self->loaded.emit(*self);
                       });
}

bool LocalInterstitial::isLoaded() const {
    if (state_ != State::Loaded) return false;
    auto service = service_.lock();
    return service && !service->interstitialCapped();
}

void LocalInterstitial::failShow(LocalAdService& service, std::string message) {
    service.post([self = shared_from_this(), message = std::move(message)] {
        self->failedToShow.emit(*self, {kInternalError, message});
    });
}

void LocalInterstitial::show() {
    auto service = service_.lock();
    if (!service) return;
    if (state_ != State::Loaded) return failShow(*service, "The interstitial is not loaded");
    // Checked after the load state, so only a loaded ad counts as capped. The ad stays Loaded and
    // a later show() can still succeed.
    if (service->interstitialCapped()) {
        service->noteCappedShow();
        return failShow(*service, "The interstitial is held back by the frequency cap");
    }
    // The callbacks hold the object, so an interstitial its owner has dropped still reports.
    auto self = shared_from_this();
    // The overlay's callbacks hold the service weakly, so an open ad does not keep it alive; an
    // event that comes after its end is dropped.
    std::weak_ptr<LocalAdService> weak = service;
    bool opened = service->openOverlay(
        AdKind::Interstitial, false, nullptr,
        [self, weak](bool) {
            if (auto s = weak.lock()) s->post([self] { self->closed.emit(*self); });
        },
        [self, weak] {
            if (auto s = weak.lock()) s->post([self] { self->leftApplication.emit(*self); });
        });
    if (!opened) return failShow(*service, "Another ad is on screen");
    // Set only once the overlay has opened, so a show refused because of another ad leaves this
    // one loaded for a retry.
    state_ = State::Shown;
    service->post([self] { self->opening.emit(*self); });
}

void LocalRewardedVideo::loadAd(const AdRequest&, const std::string& unitId) {
    auto service = service_.lock();
    // A load over an already loaded video gives that video up: isLoaded() is false until the new
    // result, and a failure leaves Empty.
    if (!service || state_ == State::Loading) return;  // the load under way answers for both
    state_ = State::Loading;
    service->startLoad(AdKind::RewardedVideo, unitId,
                       [self = shared_from_this()](LocalAdService::LoadResult r) {
                           self->state_ = r.error ? State::Empty : State::Loaded;
                           if (r.error)
                               self->failedToLoad.emit(*self, *r.error);
                           else
                               self->loaded.emit(*self);
                       });
}

void LocalRewardedVideo::failShow(LocalAdService& service, std::string message) {
    service.post([self = shared_from_this(), message = std::move(message)] {
        self->failedToShow.emit(*self, {kInternalError, message});
    });
}

void LocalRewardedVideo::show() {
    auto service = service_.lock();
    if (!service) return;
    // The next video may be loaded while one is still playing, so Loaded alone is not enough to
    // show.
    if (state_ != State::Loaded || showing_)
        return failShow(*service, "The rewarded video is not loaded");
    auto self = shared_from_this();
    std::weak_ptr<LocalAdService> weak = service;
    // Read before the video starts, so changing the settings during playback does not alter what
    // this show pays.
    const Reward reward{service->settings().rewardAmount, service->settings().rewardType};
    bool opened = service->openOverlay(
        AdKind::RewardedVideo, false,
        [self, weak, reward] {
            if (auto s = weak.lock())
                s->post([self, reward] { self->rewarded.emit(*self, reward); });
        },
        [self, weak](bool) {
            // Cleared at once, ahead of the queued event, so a closed handler can already show the
            // next video.
            self->showing_ = false;
            if (auto s = weak.lock()) s->post([self] { self->closed.emit(*self); });
        },
        [self, weak] {
            if (auto s = weak.lock()) s->post([self] { self->leftApplication.emit(*self); });
        });
    if (!opened) return failShow(*service, "Another ad is on screen");
    // The video on screen is used up; the next one needs a load of its own.
    state_ = State::Empty;
    showing_ = true;
    // One queued event carries both signals, so started follows opening directly.
    service->post([self] {
        self->opening.emit(*self);
        self->started.emit(*self);
    });
}

}  // namespace plat::ads
