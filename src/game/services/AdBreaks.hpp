#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Handle.hpp"

namespace eng {
class World;
}

namespace hf {

// The moments at which the game asks for an interstitial.
enum class AdBreak {
    SceneStart,  // a fight scene has just loaded: the player left the last one
    FightEnd,    // the fight is over and its result panel has just come up
};

// Holds the game's interstitial requests until a natural break in play, where an ad interrupts
// nothing the player wants to see: a scene start's once the new scene has been drawn, a fight
// end's once its result has been on screen for kResultSeconds and no knocked-out fighter is still
// falling. Neither comes sooner than kResultSeconds after a fight's end, so the knockout is always
// seen. A request whose scene object is gone before its break (the player moved on) is dropped:
// the next scene asks for its own. The time is unscaled: results stop the game's clock.
//
// A scene start is the worst moment for an ad: the player has just chosen to play. So its request
// is kept but let through only rarely: never for the first fight of a session (the player came to
// play, not to watch), and only when no interstitial at all has been shown for kQuietSeconds.
// A fight end's break has no such wait.
class AdBreaks {
  public:
    static constexpr double kResultSeconds = 1.5;
    static constexpr double kQuietSeconds = 300;

    // A later request replaces one still waiting.
    void request(const eng::World& world, AdBreak kind, eng::ObjectRef owner);
    // Once a frame: calls `show` when the waiting request's break has come.
    void update(const eng::World& world, const std::function<void()>& show);
    bool waiting() const { return pending_.has_value(); }
    // Any interstitial that reached the screen, from a break or asked for directly.
    void noteShown(const eng::World& world);

  private:
    struct Pending {
        AdBreak kind;
        eng::ObjectRef owner;
        uint64_t frame;              // the frame of the request
        double at;                   // its unscaled time
        bool sessionsFirst = false;  // the session's first scene start
    };
    bool breakHasCome(const eng::World& world, const Pending& p) const;
    bool sceneStartAllowed(const eng::World& world, const Pending& p) const;

    std::optional<Pending> pending_;
    double lastFightEndAt_ = -1;  // < 0: no fight has ended yet
    double lastShownAt_ = -1;     // < 0: none shown yet
    int sceneStarts_ = 0;         // scene starts asked for this session
};

// Asks the advertising front for an interstitial at the next natural break of `kind`; `owner`
// is the scene object of the asking script. Nothing happens before the front exists.
void requestInterstitialAt(AdBreak kind, eng::ObjectRef owner);

}  // namespace hf
