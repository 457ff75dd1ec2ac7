/*
 * Builds a full-screen ad from engine UI objects and runs it until it closes. openAdOverlay paints
 * the art, lays out the widgets and hands the AdOverlay component references to those it must
 * update. Each frame then compares the unscaled time since opening with the delay or video length
 * in the definition, grants the reward once and redraws the countdown. The close button and the
 * destruction of the object both end in finishClose, which reports the result a single time.
 */
#include "platform/ads/AdOverlay.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIRect.hpp"
#include "platform/ads/AdArt.hpp"

namespace plat::ads {
namespace {

using eng::Color;
using eng::GameObject;
using eng::RectDef;
using eng::Vec2;
namespace anchor = eng::anchor;

constexpr Vec2 kPictureSize{768, 432};
// With half of 432 on each side the picture ends at -40 + 216 = 176, above the bar at 206, the
// countdown at 240 and the button at 300.
constexpr float kPictureY = -40;  // from the centre; leaves room for the bar and buttons below
// Summed frame times can land a hair short of a limit: for a video of 5 s, 4.9999995 s already
// counts as watched.
constexpr double kTimeTolerance = 1e-6;

eng::Text& label(eng::World& w, const char* name, GameObject& parent, const RectDef& rect,
                 std::string text, float size, Color color) {
    auto& t = eng::createElement(w, name, parent, rect)
                  .addComponent<eng::Text>(std::move(text), size, color);
    return t;
}

GameObject& button(eng::World& w, const char* name, GameObject& parent, const RectDef& rect,
                   Color fill, float radius, std::function<void()> onClick) {
    GameObject& o = eng::createElement(w, name, parent, rect);
    auto& panel = o.addComponent<eng::Panel>(fill);
    panel.cornerRadius = radius;
    panel.borderColor = Color::rgb(0xFFFFFF, 0.85f);
    panel.borderWidth = 3;
    o.addComponent<eng::Button>(std::move(onClick));
    return o;
}

// The picture with the product's name and slogan on a band along its foot.
void buildPicture(eng::World& w, GameObject& root, const AdArt& art, const std::string& slogan) {
    // The frame is 12 units larger each way and the fill inset is 6 per side, so the picture comes
    // out at exactly 768 x 432.
    GameObject& frame = eng::createElement(
        w, "AdFrame", root,
        RectDef::at(anchor::center, {0, kPictureY}, kPictureSize + Vec2{12, 12}));
    frame.addComponent<eng::Panel>(Color::rgb(0xFFFFFF, 0.12f)).cornerRadius = 10;
    GameObject& picture = eng::createElement(w, "AdPicture", frame, RectDef::fill(6));
    picture.addComponent<eng::Image>(art.picture);
    // Anchored to both lower corners with its pivot at the bottom, the band takes the picture's
    // width and rises 96 units into it. The slogan starts where the name ends, at 8 + 46 = 54, and
    // ends at 88.
    GameObject& band = eng::createElement(w, "AdBand", picture,
                                          {.anchorMin = {0, 1},
                                           .anchorMax = {1, 1},
                                           .position = {0, 0},
                                           .size = {0, 96},
                                           .pivot = {0.5f, 1}});
    band.addComponent<eng::Panel>(Color::rgb(0x000000, 0.55f)).blocksPointers = false;
    auto& product = label(w, "AdProduct", band, RectDef::at(anchor::top, {0, 8}, {740, 46}),
                          art.product, 38, Color::white());
    product.bold = true;
    label(w, "AdSlogan", band, RectDef::at(anchor::top, {0, 54}, {740, 34}), slogan, 24,
          Color::rgb(0xE6E6E6));
}

}  // namespace

// The English the overlay speaks without a game's translations.
std::string AdOverlay::say(std::string_view key, int n) const {
    // A game's source answers for every key; the English below serves only without one. There an
    // unknown key comes back as it is.
    if (def_.text) return def_.text(key, n);
    const std::string number = std::to_string(n);
    if (key == "ad.label") return "Advertisement";
    if (key == "ad.test_label") return "Advertisement (test ad)";
    if (key == "ad.close_in") return "You can close this ad in " + number;
    if (key == "ad.video_countdown") return "Reward in " + number + " s - closing now forfeits it";
    if (key == "ad.reward_earned_close") return "Reward earned - you can close the video";
    if (key == "ad.learn_more") return "Learn more";
    return std::string(key);
}

void AdOverlay::onCreated() {
    openedAt_ = world().time().unscaledTime;
    refresh();
}

double AdOverlay::elapsedSeconds() const {
    return world().time().unscaledTime - openedAt_;
}

void AdOverlay::onFrame() {
    if (closed_) return;
    // earned_ is set before the callback runs, so the reward is granted once, and refresh comes
    // last so that the same frame shows the full bar.
    if (def_.kind == AdKind::RewardedVideo && !earned_ &&
        elapsedSeconds() + kTimeTolerance >= def_.videoSeconds) {
        earned_ = true;
        if (def_.onRewardEarned) def_.onRewardEarned();
    }
    refresh();
}

// Countdown line, progress bar and close button follow the unscaled time since opening.
void AdOverlay::refresh() {
    // Widget references stay empty until openAdOverlay fills them in, so each is tested before
    // use.
    const double elapsed = elapsedSeconds();
    if (def_.kind == AdKind::Interstitial) {
        // Rounded up, so the count never reads 0 while the button is hidden: with a 2 s delay, 0.5
        // s in leaves 1.5 and shows 2.
        const double left = def_.closeDelaySeconds - elapsed;
        const bool closable = left <= kTimeTolerance;
        if (closeButton_) closeButton_->setActive(closable);
        if (countdown_) countdown_->text = closable ? "" : say("ad.close_in", int(std::ceil(left)));
        return;
    }
    // The close button is left alone here: a video can be closed early at the cost of the reward.
    // The division needs videoSeconds above zero; 2 s of a 5 s video fills 0.4 of the bar.
    const double left = def_.videoSeconds - elapsed;
    if (countdown_)
        countdown_->text = earned_ ? say("ad.reward_earned_close")
                                   : say("ad.video_countdown", int(std::ceil(left)));
    if (progress_) progress_->fillAmount = earned_ ? 1.0f : float(elapsed / def_.videoSeconds);
}

void AdOverlay::close() {
    if (closed_) return;
    // Gone from the screen at once; the object itself goes at the end of the frame.
    gameObject().setActive(false);
    world().destroy(&gameObject());
    finishClose();
}

void AdOverlay::finishClose() {
    // Set first, so a callback that closes the overlay again, or the later onDestroyed, finds
    // nothing left to report. The callback moves to a local and so lives until it returns.
    closed_ = true;
    if (auto onClosed = std::move(def_.onClosed)) onClosed(earned_);
}

void AdOverlay::learnMore() {
    if (!closed_ && def_.onLeftApplication) def_.onLeftApplication();
}

void AdOverlay::onDestroyed() {
    // Torn down without the close button (the world ends): the service must still hear of it.
    if (!closed_) finishClose();
}

GameObject& openAdOverlay(eng::World& w, OverlayDef def) {
    const AdArt art = paintAdArt(def.artSeed);
    // Copied now because def is moved into the component further down; the say lambda refers to
    // def and must not be called after that either.
    const bool rewarded = def.kind == AdKind::RewardedVideo;
    // The product's name is a brand and stays as it is; everything else speaks the game's language.
    auto say = [&def](std::string_view key) { return def.text ? def.text(key, 0) : std::string(); };
    // The English title and button text repeat those in AdOverlay::say, which needs a component
    // that does not exist yet; change both together.
    const std::string title = def.text ? say(def.testAd ? "ad.test_label" : "ad.label")
                                       : (def.testAd ? "Advertisement (test ad)" : "Advertisement");
    const std::string slogan = def.text ? say(art.sloganKey) : art.slogan;
    const std::string learnMore = def.text ? say("ad.learn_more") : "Learn more";
    w.beginBatch();
    GameObject& root = eng::createCanvas(w, overlay::kRoot, overlay::kSortingOrder);
    root.setSurviveLoads(true);
    // The backdrop is opaque and swallows every pointer: nothing of the game below shows through
    // or can be pressed.
    eng::createElement(w, "AdBackdrop", root, RectDef::fill())
        .addComponent<eng::Panel>(Color::rgb(0x0C0C12));
    label(w, overlay::kTitle, root, RectDef::at(anchor::topLeft, {28, 20}, {600, 40}), title, 26,
          Color::rgb(0xA8A8B8))
        .align = eng::TextAlign::Left;
    buildPicture(w, root, art, slogan);
    auto& ad = root.addComponent<AdOverlay>(std::move(def));

    if (rewarded) {
        GameObject& bar = eng::createElement(w, "AdProgress", root,
                                             RectDef::at(anchor::center, {0, 206}, {768, 10}));
        bar.addComponent<eng::Panel>(Color::rgb(0x3A3A48)).blocksPointers = false;
        auto& fill = eng::createElement(w, "AdProgressFill", bar, RectDef::fill())
                         .addComponent<eng::Image>(Color::rgb(0xFFC83D));
        fill.fillMethod = eng::FillMethod::Horizontal;
        ad.progress_ = &fill;
    }
    ad.countdown_ =
        &label(w, overlay::kCountdown, root, RectDef::at(anchor::center, {0, 240}, {900, 40}), "",
               26, Color::rgb(0xF0F0F0));
    // The buttons hold a checked reference, so a press that arrives after the overlay is gone does
    // nothing.
    eng::Ref<AdOverlay> self = &ad;
    GameObject& more =
        button(w, overlay::kLearnMore, root, RectDef::at(anchor::center, {0, 300}, {280, 60}),
               art.accent, 14, [self] {
                   if (self) self->learnMore();
               });
    label(w, "AdLearnMoreLabel", more, RectDef::fill(), learnMore, 28, Color::white()).bold = true;
    GameObject& close =
        button(w, overlay::kCloseButton, root,
               RectDef::at(anchor::topRight, {-16, 12}, {overlay::kCloseSize, overlay::kCloseSize}),
               Color::rgb(0x2A2A36), overlay::kCloseSize / 2, [self] {
                   if (self) self->close();
               });
    label(w, "AdCloseLabel", close, RectDef::fill(), "\xC3\x97", 60, Color::white()).bold = true;
    ad.closeButton_ = &close;
    w.endBatch();
    return root;
}

}  // namespace plat::ads
