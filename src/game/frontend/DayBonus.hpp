#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class AudioSource;
class ProgressStore;
class Text;
}  // namespace eng

namespace hf {

// The daily-bonus panel: four closed boxes, of which the player opens one to reveal 500 to 2500
// coins, collects them and raises the day counter "Day". The hub decides when it shows.
class DayBonus : public eng::Component {
  public:
    static constexpr int kCoinStep = 500;  // the amount is 1 to 5 times this

    eng::ObjectRef B1, B2, B3, B4;       // the boxes, each with its opening animation
    eng::Ref<eng::Text> T1, T2, T3, T4;  // the amount revealed in each
    eng::Ref<eng::Text> Day;             // the day counter
    eng::ObjectRef ButtonCollect;
    int WinMoney = 0;
    bool isCollect = false;          // a box has been opened
    eng::Ref<eng::AudioSource> Aud;  // the opening sound

    void onStarted() override;

    void SetBonus1() { openBox(1); }
    void SetBonus2() { openBox(2); }
    void SetBonus3() { openBox(3); }
    void SetBonus4() { openBox(4); }
    void Collect();

    static void registerHandlers();

    // The hub puts the panel up for the gift of `date` (20240315). The offer is kept until it is
    // collected, so that a kill, crash or quit while the boxes are on screen does not cost the
    // day's gift: the first hub of the next run on that date offers it again. Within a run the
    // hub offers it once, as before.
    static void offer(eng::ProgressStore& store, int date);
    static bool offerStillOpen(const eng::ProgressStore& store, int date);
    // As if the game had just started, for tests.
    static void forgetRun() { offeredInThisRun_ = false; }

  private:
    void openBox(int box);
    static inline bool offeredInThisRun_ = false;
};

}  // namespace hf
