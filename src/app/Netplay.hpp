#pragma once

#include "app/CommandLine.hpp"

namespace eng {
class ProgressStore;
}

namespace app {

// The run's side of the duel with a friend (--netplay): the link and session handed to the
// match state before the first scene, the host's room code told once it comes, frames paced in
// real time (the friend's device keeps the wall clock's pace), and the report at the end.
class NetplayRun {
  public:
    explicit NetplayRun(const Options& o) : o_(o) {}

    // 0, or 2 after a message when the relay setting cannot be used.
    int start(const eng::ProgressStore& store);
    // After every frame: the code to stdout (and the file) once, the frame held to its time.
    void afterFrame();
    // The figures, where --netplay-report asks for them, and any match let go (one begun from
    // the hub too).
    void finish();

  private:
    void tellRoomCode(const std::string& code);

    const Options& o_;
    bool codeTold_ = false;
    double nextFrameSeconds_ = 0;
};

}  // namespace app
