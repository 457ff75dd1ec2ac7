#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "platform/ads/AdsConfig.hpp"

namespace eng {
class GameObject;
class Text;
class Image;
class World;
}  // namespace eng

namespace plat::ads {

// Names of the overlay's objects, for automation scripts and tests.
namespace overlay {
inline constexpr const char* kRoot = "AdOverlay";
inline constexpr const char* kCloseButton = "AdCloseButton";
inline constexpr const char* kLearnMore = "AdLearnMoreButton";
inline constexpr const char* kCountdown = "AdCountdown";
inline constexpr const char* kTitle = "AdTitle";
inline constexpr int kSortingOrder = 30000;  // above every canvas of the game
// The close control on the 1280x720 reference canvas: 48 px, a thumb's width, on a phone's
// 640x360 points, where the canvas is drawn at half its size.
inline constexpr float kCloseSize = 96;
}  // namespace overlay

// The overlay's words by key, in the player's language: "ad.label", "ad.test_label",
// "ad.close_in" and "ad.video_countdown" (with the seconds as {n}), "ad.reward_earned_close",
// "ad.learn_more" and the art's slogan key. Without one the overlay speaks English.
using AdTextSource = std::function<std::string(std::string_view key, int number)>;

struct OverlayDef {
    AdKind kind = AdKind::Interstitial;
    double closeDelaySeconds = 2;  // interstitial: the close button shows after this wait
    double videoSeconds = 5;       // rewarded video: its length; watching it all earns the reward
    bool testAd = false;
    uint64_t artSeed = 0;  // picks the advertised product and its colours
    std::function<void()> onRewardEarned;
    // Once, when the player closes the ad (or the overlay is destroyed some other way).
    std::function<void(bool rewardEarned)> onClosed;
    std::function<void()> onLeftApplication;
    AdTextSource text;
};

// The full-screen ad as the player sees it, drawn by the game's UI above everything else. It
// runs on unscaled time, since ads are shown while the game is paused (time scale 0).
class AdOverlay : public eng::Component {
  public:
    explicit AdOverlay(OverlayDef def) : def_(std::move(def)) {}

    void onCreated() override;
    void onFrame() override;
    void onDestroyed() override;

    // The close button's action; closes at once whatever the state, so a script can too.
    void close();
    void learnMore();
    bool rewardEarned() const { return earned_; }
    double elapsedSeconds() const;

  private:
    friend eng::GameObject& openAdOverlay(eng::World&, OverlayDef);
    void refresh();
    void finishClose();
    std::string say(std::string_view key, int number = 0) const;

    OverlayDef def_;
    double openedAt_ = 0;
    bool earned_ = false;
    bool closed_ = false;
    eng::ObjectRef closeButton_;
    eng::Ref<eng::Text> countdown_;
    eng::Ref<eng::Image> progress_;
};

// Builds the overlay as a root canvas that survives scene loads, so a scene change under an open
// ad neither removes it nor loses its closed event.
eng::GameObject& openAdOverlay(eng::World& world, OverlayDef def);

}  // namespace plat::ads
