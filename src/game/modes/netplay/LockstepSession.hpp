#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "game/modes/netplay/LockstepWire.hpp"
#include "game/modes/netplay/RoundTrips.hpp"
#include "platform/net/PeerLink.hpp"

namespace hf::netplay {

enum class Role { Host, Guest };  // the host plays side 0 (fighter one), the guest side 1

// Where a session stands, as the screen shows it.
enum class Phase {
    Linking,    // the link is reaching the relay, or the host waits for its guest
    Greeting,   // paired: hellos, round trips, the host's start
    Running,    // stepping; advance() may still wait for a step's input
    Held,       // one side paused or lost focus: nobody steps
    Finishing,  // our fight has ended; waiting for the other side's result
    Ended,
};

enum class EndReason {
    None,
    Finished,       // both sides reported the same result: the only end that pays
    ResultsDiffer,  // the two fights ended differently
    Desync,         // a checkpoint's state hashes differ
    FriendQuit,
    QuitHere,
    FriendLeft,      // the relay says the other side's link went
    ConnectionLost,  // nothing from the other side for the silence limit, or our link died
    LinkFailed,      // never paired: relay unreachable, no such room, room full, refused
    WrongVersion,    // the other side runs another version of the duel
    HeldTooLong,     // a pause outlasted the hold limit
    NoResult,        // our fight ended but the other side's result never came
};

std::string_view toString(EndReason reason);

struct SessionTiming {
    uint32_t stepMs = 20;               // the fight's fixed step
    uint32_t pingIntervalMs = 100;      // while greeting
    size_t pingsWanted = 5;             // round trips measured before the start
    uint32_t greetingLimitMs = 10'000;  // from pairing to the start
    uint32_t silenceLimitMs = 3'000;    // nothing heard for this long ends the match
    uint32_t holdLimitMs = 60'000;      // a pause longer than this ends it
    uint32_t resultLimitMs = 10'000;    // our result waits this long for the other side's
};

struct SessionConfig {
    Role role = Role::Host;
    uint64_t seed = 0;  // the host's choice of match seed; a guest's is ignored
    uint8_t skin = 0;
    std::string name;
    SessionTiming timing;
};

struct StepInputs {
    uint32_t step = 0;
    std::array<StepInput, 2> side;  // by side: [0] the host's fighter, [1] the guest's
};

struct SessionStats {
    uint64_t stepsRun = 0;
    uint64_t stallTicks = 0;  // advance() calls that had to wait for the other side's input
    uint64_t heldTicks = 0;
    uint64_t hashesCompared = 0;
    uint64_t packetsSent = 0, packetsReceived = 0, packetsMalformed = 0;
    uint64_t inputPacketsLost = 0;  // from the gaps in the other side's sequence numbers
    RoundTrips roundTrips;
};

// Two players' fights kept in step over a link: each side sends only its inputs, and both run
// the same deterministic fight from the same seed. Each fixed step the caller hands in its
// player's input and gets back both sides' inputs for the step to run, or nothing while the
// other side's input has not come. Inputs are due `inputDelay` steps after they are taken, so
// they normally arrive in time; each packet repeats the inputs the other side may still lack
// (at least the last eight), so a lost packet costs nothing. Every 30 steps both sides' state
// hashes are compared. Time is the caller's (an unscaled millisecond clock); the session reads
// no clock of its own.
class LockstepSession {
  public:
    static constexpr uint32_t kHashInterval = 30;
    static constexpr size_t kRepeatedInputs = 8;

    LockstepSession(plat::net::PeerLink& link, SessionConfig config);

    // Reads what arrived, sends what is due, applies the time limits. Call every frame.
    void poll(uint64_t nowMs);
    // One fixed step. `local` is this player's input sampled now.
    std::optional<StepInputs> advance(StepInput local, uint64_t nowMs);
    // After running a step for which isCheckpoint() holds, its state hash.
    static bool isCheckpoint(uint32_t step) { return (step + 1) % kHashInterval == 0; }
    void checkpoint(uint32_t step, uint64_t hash);
    // Our fight ended after `step` with `winner` (0, 1 by side, 2 a draw) in state `hash`.
    void finish(uint32_t step, uint8_t winner, uint64_t hash);
    void hold(bool held, uint64_t nowMs);  // pause, focus lost or the app in the background
    void quit();

    Phase phase() const { return phase_; }
    EndReason endReason() const { return endReason_; }
    // The result both sides agree on; set only when the match ended Finished.
    std::optional<uint8_t> agreedWinner() const { return agreedWinner_; }
    // The last advance() waited for the other side (the screen's "waiting for your friend").
    bool waiting() const { return waiting_; }
    bool friendHolding() const { return friendHeld_; }
    int localSide() const { return config_.role == Role::Host ? 0 : 1; }
    uint64_t seed() const { return seed_; }
    int inputDelay() const { return inputDelay_; }
    uint32_t nextStep() const { return nextStep_; }
    const Hello& friendHello() const { return friendHello_; }
    const SessionStats& stats() const { return stats_; }

  private:
    static constexpr size_t kWindow = 256;  // steps of input kept each way, a power of two

    void receive(uint64_t nowMs);
    void onMessage(const Message& m, uint64_t nowMs);
    void onHello(const Hello& m);
    void onStart(const Start& m);
    void onInputs(const Inputs& m, uint64_t nowMs);
    void onResult(const Result& m);
    void greet(uint64_t nowMs);
    void beginRunning();
    void compareHash(uint32_t step, uint64_t ours, uint64_t theirs);
    void settle();
    void sendInputs(uint64_t nowMs);
    void send(const Message& m, plat::net::Delivery delivery);
    void end(EndReason reason);
    std::optional<StepInput> remoteInput(uint32_t step) const;

    plat::net::PeerLink& link_;
    SessionConfig config_;
    Phase phase_ = Phase::Linking;
    EndReason endReason_ = EndReason::None;
    std::optional<uint8_t> agreedWinner_;

    uint64_t seed_ = 0;
    int inputDelay_ = 3;
    uint64_t pairedMs_ = 0, lastHeardMs_ = 0, lastSentMs_ = 0, lastPingMs_ = 0;
    uint64_t startAtMs_ = 0, holdSinceMs_ = 0, finishedMs_ = 0, lastPollMs_ = 0;
    bool helloSent_ = false, startSent_ = false, haveFriendHello_ = false;
    bool localHeld_ = false, friendHeld_ = false, waiting_ = false;
    Hello friendHello_;

    // Steps: nextStep_ is the next to run; local inputs are known up to nextLocal_ - 1, the
    // other side's are kept by step in a window, with remoteNext_ the first one missing.
    uint32_t nextStep_ = 0, nextLocal_ = 0, remoteNext_ = 0, friendWants_ = 0;
    std::array<StepInput, kWindow> localInputs_{};
    std::array<StepInput, kWindow> remoteInputs_{};
    std::array<uint32_t, kWindow> remoteStepAt_{};  // which step each remote slot holds

    // Checkpoints: ours by step, and the other side's latest.
    std::deque<std::pair<uint32_t, uint64_t>> ourHashes_;
    std::optional<std::pair<uint32_t, uint64_t>> theirHash_;
    uint32_t lastCompared_ = kNoHash;

    std::optional<Result> ourResult_, theirResult_;

    uint32_t sequence_ = 0;
    std::optional<uint32_t> firstSeqHeard_;
    uint32_t highestSeqHeard_ = 0;
    uint64_t inputPacketsHeard_ = 0;
    uint32_t friendSentMs_ = 0;         // the latest sentMs from the other side...
    uint64_t friendSentHeardAtMs_ = 0;  // ...and when it came
    bool haveFriendSent_ = false;
    uint32_t lastEchoSampled_ = 0;
    SessionStats stats_;
};

}  // namespace hf::netplay
