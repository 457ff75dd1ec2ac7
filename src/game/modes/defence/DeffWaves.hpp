#pragma once
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// One wave of the defence mode's attackers, as the wave table gives it.
struct AttackerWave {
    int attackers = 1;  // how many come
    float speed = 28;   // the push on each one's head, N
    float every = 2;    // seconds between two arrivals
    float rest = 4;     // seconds of quiet once the wave is beaten
    float limit = 30;   // the next wave comes this long after this one began, beaten or not
};

// What each wave past the end of the table adds to the one before it.
struct WaveGrowth {
    int attackers = 1;
    float speed = 1;
    float fastest = 40;  // the push never grows past this
};

// Sends the defence mode's attackers in from the spawn points, wave after wave, from the end of
// the count-in on. The waves of the table come in order; after the last one each wave has more
// and faster attackers than the one before, so that every defence falls in the end. Fallen
// attackers are cleared away after a while, and no more than `MaxAlive` stand at once (the rest
// of a wave waits for room). A beaten wave leaves `RestPickup` at `PickupPoint` for the rest before
// the next one, unless the last one is still there.
class DeffWaves : public eng::Component {
  public:
    std::vector<AttackerWave> Waves;
    WaveGrowth Growth;
    std::string Attacker = "Raider";          // the attackers' template
    std::vector<eng::ObjectRef> SpawnPoints;  // taken in turn
    int Layer = -1;                           // put on the attackers' limbs; -1 keeps theirs
    int MaxAlive = 12;
    float CorpseSeconds = 4;  // a fallen attacker lies this long before it is cleared away
    std::string RestPickup;   // template left for a beaten wave; none when empty
    eng::ObjectRef PickupPoint;

    // The wave running, from 1; 0 before the first.
    int wave() const { return wave_; }
    // The wave numbered `n` (from 1): a row of the table, or grown past its end.
    AttackerWave waveAt(int n) const;
    int standing() const;

    void onFrame() override;

  private:
    struct Sent {
        eng::ObjectRef root;
        int wave = 0;
        float deadFor = -1;  // seconds since it fell; < 0 while it stands
    };

    void startWave(int n);
    void spawn();
    void sweep(float dt);
    bool waveBeaten() const;
    void leavePickup();

    std::vector<Sent> sent_;
    AttackerWave current_;
    int wave_ = 0;
    int sentOfWave_ = 0;
    float waveTime_ = 0, untilNext_ = 0, quiet_ = 0;
    size_t nextPoint_ = 0;
    bool rewarded_ = false;  // this wave's pickup has been left
    eng::ObjectRef pickup_;
    bool warned_ = false;
};

}  // namespace hf
