#pragma once

namespace hf {

// What a fight controller does when the player looks away: the window lost focus, was minimised
// or the app went to the background. The fight pauses exactly as its pause control would, and
// stays paused when the player comes back. A pause the controller refuses for now (the count-in
// is still running) is tried again every frame while the player is away, so the fight is caught
// the moment it begins instead of running on unwatched.
class AwayPause {
  public:
    // `pause` is the controller's pause control; `paused` tells whether its pause panel shows.
    template <class Pause, class Paused>
    void leave(Pause&& pause, Paused&& paused) {
        away_ = true;
        tick(pause, paused);
    }
    void comeBack() { away_ = false; }
    // The app's focus changed: leave when it is lost, come back when it returns.
    template <class Pause, class Paused>
    void focus(bool focused, Pause&& pause, Paused&& paused) {
        if (focused)
            comeBack();
        else
            leave(pause, paused);
    }
    bool away() const { return away_; }

    // Every frame: while away and not yet paused, pause.
    template <class Pause, class Paused>
    void tick(Pause&& pause, Paused&& paused) {
        if (away_ && !paused()) pause();
    }

  private:
    bool away_ = false;
};

}  // namespace hf
