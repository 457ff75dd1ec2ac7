/*
 * Keeps two simulations in step by exchanging inputs only. poll drives the phases from Linking
 * through Greeting to Running, Held and Finishing, and any of them can go to Ended. The host
 * measures the round trip, picks the input delay and sends the seed; after that advance files our
 * input for a later step and releases the current one when the friend's input for it is here.
 * Inputs sit in rings of kWindow slots indexed by step. Hashes at checkpoints and the two final
 * results show whether the fights are still the same.
 */
#include "game/modes/netplay/LockstepSession.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/Log.hpp"

namespace hf::netplay {
namespace {

using plat::net::Delivery;
using plat::net::LinkEnd;
using plat::net::LinkState;

// On the wire a time is our clock plus one, so that 0 can mean "nothing to echo yet".
uint32_t wireTime(uint64_t nowMs) {
    // Cut to 32 bits, the time wraps after about 49 days; unsigned differences between two such
    // times stay right across the wrap.
    return uint32_t(nowMs + 1);
}

std::string hex(uint64_t v) {
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

// A round trip longer than this is a clock fault or a forged echo, not a measurement.
constexpr uint32_t kLongestRoundTripMs = 10'000;
// The friend's hash for a step can arrive after we have passed it, so some of our older ones are
// kept to compare with.
constexpr size_t kOurHashesKept = 16;

}  // namespace

std::string_view toString(EndReason reason) {
    switch (reason) {
        case EndReason::None:
            return "not ended";
        case EndReason::Finished:
            return "finished";
        case EndReason::ResultsDiffer:
            return "the two fights ended differently";
        case EndReason::Desync:
            return "the two fights went out of step";
        case EndReason::FriendQuit:
            return "the friend quit";
        case EndReason::QuitHere:
            return "quit";
        case EndReason::FriendLeft:
            return "the friend left";
        case EndReason::ConnectionLost:
            return "connection lost";
        case EndReason::LinkFailed:
            return "could not reach the friend";
        case EndReason::WrongVersion:
            return "the friend runs another version";
        case EndReason::HeldTooLong:
            return "paused too long";
        case EndReason::NoResult:
            return "the friend's result never came";
    }
    return "?";
}

LockstepSession::LockstepSession(plat::net::PeerLink& link, SessionConfig config)
    : link_(link), config_(std::move(config)) {
    if (config_.role == Role::Host) seed_ = config_.seed;
    // Marks the slots as empty. Filled with zeros, slot 0 would claim that the friend's input for
    // step 0 had been heard.
    remoteStepAt_.fill(kNoHash);
}

void LockstepSession::poll(uint64_t nowMs) {
    link_.poll();  // after the end too: the link may still be handing over our last words
    if (phase_ == Phase::Ended) return;
    receive(nowMs);  // a friend's last words come before its link's end
    if (phase_ == Phase::Ended) return;
    if (link_.state() == LinkState::Closed) {
        LinkEnd why = link_.end();
        // Before pairing there was no friend to lose, so whatever closed the link counts as a
        // failure to connect.
        if (phase_ == Phase::Linking) return end(EndReason::LinkFailed);
        return end(why == LinkEnd::FriendLeft || why == LinkEnd::RoomClosed
                       ? EndReason::FriendLeft
                       : EndReason::ConnectionLost);
    }
    if (phase_ == Phase::Linking) {
        if (link_.state() != LinkState::Paired) return;
        phase_ = Phase::Greeting;
        // Silence and the greeting limit are measured from pairing, so a long wait for a friend to
        // join does not count against them.
        pairedMs_ = lastHeardMs_ = nowMs;
    }
    if (nowMs - lastHeardMs_ > config_.timing.silenceLimitMs) {
        eng::Log::warn("online: nothing from the friend for " +
                       std::to_string(nowMs - lastHeardMs_) + " ms");
        return end(EndReason::ConnectionLost);
    }
    if (phase_ == Phase::Greeting) greet(nowMs);
    // Only our own hold is timed here; the friend's device times its own and tells us with the
    // same Quit.
    if (localHeld_ && nowMs - holdSinceMs_ > config_.timing.holdLimitMs) {
        send(Quit{QuitReason::HeldTooLong}, Delivery::Reliable);
        return end(EndReason::HeldTooLong);
    }
    if (phase_ == Phase::Finishing && nowMs - finishedMs_ > config_.timing.resultLimitMs)
        return end(EndReason::NoResult);
    // receive may have changed friendHeld_, so the phase is worked out again; either side's hold
    // is enough to stop both.
    if (phase_ == Phase::Running || phase_ == Phase::Held)
        phase_ = localHeld_ || friendHeld_ ? Phase::Held : Phase::Running;
    // With a stepMs of 20, a packet goes out once more than 30 ms have passed since the last.
    bool stepping = phase_ == Phase::Running || phase_ == Phase::Held || phase_ == Phase::Finishing;
    // Each new input goes out as it is taken; this only keeps the other side hearing from us
    // (and getting what it lacks) while we wait, hold or finish.
    if (stepping && nowMs - lastSentMs_ > config_.timing.stepMs * 3 / 2) sendInputs(nowMs);
    // finish is given no time and uses this one to start its limit.
    lastPollMs_ = nowMs;
}

// Both sides say hello, but only the host goes on to ping, choose the delay and send Start; the
// guest leaves this phase in onStart.
void LockstepSession::greet(uint64_t nowMs) {
    const SessionTiming& t = config_.timing;
    if (!helloSent_) {
        send(Hello{.role = uint8_t(localSide()), .skin = config_.skin, .name = config_.name},
             Delivery::Reliable);
        helloSent_ = true;
    }
    if (nowMs - pairedMs_ > t.greetingLimitMs) {
        eng::Log::warn("online: the friend did not start the duel in time");
        return end(EndReason::ConnectionLost);
    }
    if (config_.role != Role::Host) return;
    if (startSent_) {
        if (nowMs >= startAtMs_) beginRunning();
        return;
    }
    if (nowMs - lastPingMs_ >= t.pingIntervalMs) {
        send(Ping{wireTime(nowMs)}, Delivery::Unsequenced);
        lastPingMs_ = nowMs;
    }
    size_t samples = stats_.roundTrips.count();
    // A slow link need not deliver every sample wanted: after two seconds a single one is enough.
    bool measured = samples >= t.pingsWanted || (samples > 0 && nowMs - pairedMs_ > 2'000);
    if (!haveFriendHello_ || !measured) return;
    uint32_t median = stats_.roundTrips.quantile(0.5), high = stats_.roundTrips.quantile(1.0);
    inputDelay_ = chooseInputDelay(median, high, t.stepMs);
    send(Start{seed_, uint8_t(inputDelay_)}, Delivery::Reliable);
    startSent_ = true;
    // The guest starts when the start arrives, half a round trip from now: starting then too
    // keeps both sides' steps abreast, so neither waits on the other from the first step.
    startAtMs_ = nowMs + median / 2;
    eng::Log::info("online: round trip " + std::to_string(median) + " ms (highest " +
                   std::to_string(high) + "), input delay " + std::to_string(inputDelay_) +
                   " steps");
}

void LockstepSession::beginRunning() {
    phase_ = Phase::Running;
    // The first inputDelay steps have no input from anyone: both sides stand still.
    for (uint32_t s = 0; s < uint32_t(inputDelay_); ++s) remoteStepAt_[s % kWindow] = s;
    // With a delay of 4, steps 0 to 3 count as heard, and step 4 is the first that either side
    // supplies.
    nextLocal_ = remoteNext_ = uint32_t(inputDelay_);
}

// A returned step counts as run, so the caller must simulate it; nothing returned means that this
// tick runs no step.
std::optional<StepInputs> LockstepSession::advance(StepInput local, uint64_t nowMs) {
    waiting_ = false;
    if (phase_ == Phase::Held) ++stats_.heldTicks;
    if (phase_ != Phase::Running) return std::nullopt;
    // One input is taken for each step. With a delay of 4 and step 10 next, the input goes to step
    // 14 and nextLocal_ becomes 15; while step 10 waits, later calls do not match and leave step
    // 14 alone. It must not change, as it has already been sent.
    if (nextLocal_ == nextStep_ + uint32_t(inputDelay_)) {
        localInputs_[nextLocal_ % kWindow] = local;
        ++nextLocal_;
        sendInputs(nowMs);
    }
    // Their fight ended with step N. If ours has run step N as well and is still asking for more,
    // the two have parted.
    if (theirResult_ && nextStep_ > theirResult_->step) {
        eng::Log::warn("online: the friend's fight ended at step " +
                       std::to_string(theirResult_->step) + ", ours goes on");
        send(Quit{QuitReason::Desync}, Delivery::Reliable);
        end(EndReason::ResultsDiffer);
        return std::nullopt;
    }
    std::optional<StepInput> remote = remoteInput(nextStep_);
    if (!remote) {
        waiting_ = true;
        ++stats_.stallTicks;
        return std::nullopt;
    }
    StepInputs inputs{.step = nextStep_};
    inputs.side[localSide()] = localInputs_[nextStep_ % kWindow];
    inputs.side[1 - localSide()] = *remote;
    ++nextStep_;
    ++stats_.stepsRun;
    return inputs;
}

std::optional<StepInput> LockstepSession::remoteInput(uint32_t step) const {
    size_t slot = step % kWindow;
    // Steps a whole window apart share a slot, so the stored number tells whether the slot holds
    // this step or an older one.
    if (remoteStepAt_[slot] != step) return std::nullopt;
    return remoteInputs_[slot];
}

void LockstepSession::checkpoint(uint32_t step, uint64_t hash) {
    ourHashes_.emplace_back(step, hash);
    if (ourHashes_.size() > kOurHashesKept) ourHashes_.pop_front();
    // Whichever hash comes second makes the comparison: here if the friend's was first, in
    // onInputs if ours was.
    if (theirHash_ && theirHash_->first == step) compareHash(step, hash, theirHash_->second);
}

void LockstepSession::compareHash(uint32_t step, uint64_t ours, uint64_t theirs) {
    if (step == lastCompared_) return;
    lastCompared_ = step;
    ++stats_.hashesCompared;
    if (ours == theirs) return;
    eng::Log::warn("online: the fights differ at step " + std::to_string(step) + ": ours " +
                   hex(ours) + ", the friend's " + hex(theirs));
    // The Quit has to be sent before end, which closes the link.
    send(Quit{QuitReason::Desync}, Delivery::Reliable);
    end(EndReason::Desync);
}

void LockstepSession::finish(uint32_t step, uint8_t winner, uint64_t hash) {
    // A session that a failed checkpoint or a Quit has already ended keeps that reason.
    if (phase_ != Phase::Running && phase_ != Phase::Held) return;
    ourResult_ = Result{step, winner, hash};
    phase_ = Phase::Finishing;
    finishedMs_ = lastPollMs_;
    send(*ourResult_, Delivery::Reliable);
    // The friend's result may have come first; otherwise onResult settles when it arrives.
    settle();
}

// Does nothing until both results are here. Step, winner and hash must all match, so the same
// winner reached one step apart still counts as different.
void LockstepSession::settle() {
    if (!ourResult_ || !theirResult_) return;
    const Result &a = *ourResult_, &b = *theirResult_;
    if (a.step == b.step && a.winner == b.winner && a.hash == b.hash) {
        agreedWinner_ = a.winner;
        return end(EndReason::Finished);
    }
    eng::Log::warn("online: the results differ: ours step " + std::to_string(a.step) + " winner " +
                   std::to_string(a.winner) + " hash " + hex(a.hash) + ", the friend's step " +
                   std::to_string(b.step) + " winner " + std::to_string(b.winner) + " hash " +
                   hex(b.hash));
    end(EndReason::ResultsDiffer);
}

void LockstepSession::hold(bool held, uint64_t nowMs) {
    // The screen calls this on every frame; leaving unchanged states alone keeps holdSinceMs_ at
    // the start of the hold, or its limit would never be reached.
    if (held == localHeld_ || phase_ == Phase::Ended) return;
    localHeld_ = held;
    holdSinceMs_ = nowMs;
    if (phase_ == Phase::Running || phase_ == Phase::Held) {
        // Letting go of our own hold does not resume the fight while the friend still holds.
        phase_ = localHeld_ || friendHeld_ ? Phase::Held : Phase::Running;
        sendInputs(nowMs);  // the other side should stop (or go on) as soon as it can
    }
}

void LockstepSession::quit() {
    if (phase_ == Phase::Ended) return;
    send(Quit{QuitReason::Quit}, Delivery::Reliable);
    end(EndReason::QuitHere);
}

void LockstepSession::end(EndReason reason) {
    // The first reason stands; later calls change nothing.
    if (phase_ == Phase::Ended) return;
    phase_ = Phase::Ended;
    endReason_ = reason;
    waiting_ = false;
    eng::Log::info("online: the duel ended after " + std::to_string(nextStep_) +
                   " steps: " + std::string(toString(reason)));
    link_.close();
}

void LockstepSession::receive(uint64_t nowMs) {
    std::vector<uint8_t> packet;
    // Bounded: a flood is read a window's worth at a time, and the rest waits for the next poll.
    for (size_t k = 0; k < kWindow && phase_ != Phase::Ended && link_.receive(packet); ++k) {
        std::optional<Message> m = decode(packet);
        // A malformed packet does not refresh lastHeardMs_, so a stream of them still runs into
        // the silence limit. Only the first is logged.
        if (!m) {
            if (stats_.packetsMalformed++ == 0)
                eng::Log::warn("online: ignoring a malformed packet from the friend");
            continue;
        }
        ++stats_.packetsReceived;
        lastHeardMs_ = nowMs;
        onMessage(*m, nowMs);
    }
}

void LockstepSession::onMessage(const Message& m, uint64_t nowMs) {
    if (auto* hello = std::get_if<Hello>(&m)) return onHello(*hello);
    if (auto* start = std::get_if<Start>(&m)) return onStart(*start);
    if (auto* ping = std::get_if<Ping>(&m)) return send(Pong{ping->timeMs}, Delivery::Unsequenced);
    if (auto* pong = std::get_if<Pong>(&m)) {
        // The pong returns our own time, so the two clocks need not agree. A time ahead of ours
        // wraps to a huge number and fails the limit below.
        uint32_t rtt = wireTime(nowMs) - pong->timeMs;
        if (rtt <= kLongestRoundTripMs) stats_.roundTrips.add(rtt);
        return;
    }
    if (auto* inputs = std::get_if<Inputs>(&m)) return onInputs(*inputs, nowMs);
    if (auto* result = std::get_if<Result>(&m)) return onResult(*result);
    if (auto* q = std::get_if<Quit>(&m)) {
        if (q->reason == QuitReason::WrongVersion) return end(EndReason::WrongVersion);
        // Once our own fight has ended, a Desync from the friend is a dispute over the result.
        if (q->reason == QuitReason::Desync)
            return end(ourResult_ ? EndReason::ResultsDiffer : EndReason::Desync);
        return end(q->reason == QuitReason::HeldTooLong ? EndReason::HeldTooLong
                                                        : EndReason::FriendQuit);
    }
}

void LockstepSession::onHello(const Hello& m) {
    if (haveFriendHello_) return;
    // The sides must differ as well as the versions match: two hosts or two guests are refused in
    // the same way.
    if (m.version != kLockstepVersion || m.role == uint8_t(localSide())) {
        eng::Log::warn("online: the friend speaks duel version " + std::to_string(m.version) +
                       " as side " + std::to_string(m.role) + "; this is version " +
                       std::to_string(kLockstepVersion) + " as side " +
                       std::to_string(localSide()));
        send(Quit{QuitReason::WrongVersion}, Delivery::Reliable);
        return end(EndReason::WrongVersion);
    }
    friendHello_ = m;
    haveFriendHello_ = true;
}

void LockstepSession::onStart(const Start& m) {
    // Only a guest takes a start, once, and only after the host has said who it is.
    if (config_.role != Role::Guest || phase_ != Phase::Greeting || !haveFriendHello_) return;
    // A delay outside 3 to 6 is ignored, and the guest then stays in Greeting until its limit runs
    // out.
    if (m.inputDelay < 3 || m.inputDelay > 6) return;
    seed_ = m.seed;
    inputDelay_ = m.inputDelay;
    beginRunning();
}

void LockstepSession::onInputs(const Inputs& m, uint64_t nowMs) {
    if (!firstSeqHeard_) firstSeqHeard_ = highestSeqHeard_ = m.sequence;
    ++inputPacketsHeard_;
    // Unsequenced packets can overtake each other, and an older one must not bring back a hold
    // that has since been released.
    bool newest = m.sequence >= highestSeqHeard_;
    highestSeqHeard_ = std::max(highestSeqHeard_, m.sequence);
    // Sequences 10 to 19 with eight packets heard give a span of 10 and 2 lost. Duplicates can
    // push the count past the span, which then reads as no loss.
    uint64_t span = uint64_t(highestSeqHeard_ - *firstSeqHeard_) + 1;
    stats_.inputPacketsLost = span > inputPacketsHeard_ ? span - inputPacketsHeard_ : 0;
    if (newest) {
        friendSentMs_ = m.sentMs;
        friendSentHeardAtMs_ = nowMs;
        haveFriendSent_ = true;
        friendHeld_ = m.held;
    }
    if (m.echoMs != 0 && m.echoMs != lastEchoSampled_) {
        // The time the friend sat on our stamp is taken off: sent at 1000, held for 12 and back at
        // 1092 makes 80 ms. The friend repeats an echo until it hears a newer stamp, so each is
        // sampled once in a row.
        uint32_t rtt = wireTime(nowMs) - m.echoMs - m.echoHeldMs;
        if (rtt <= kLongestRoundTripMs) stats_.roundTrips.add(rtt);
        lastEchoSampled_ = m.echoMs;
    }
    // The guest may start shortly before the host. Inputs dropped here come again, because the
    // sender repeats them until our nextWanted moves past them.
    if (phase_ != Phase::Running && phase_ != Phase::Held && phase_ != Phase::Finishing) return;
    // Never goes back on a late packet, and never passes nextLocal_, beyond which we have no
    // inputs to send.
    friendWants_ = std::max(friendWants_, std::min(m.nextWanted, nextLocal_));
    for (size_t k = 0; k < m.inputs.size(); ++k) {
        uint32_t step = m.firstStep + uint32_t(k);
        // Only steps still to run and within the window; the first copy of a step stands.
        if (step < nextStep_ || step >= nextStep_ + kWindow || remoteInput(step)) continue;
        remoteInputs_[step % kWindow] = m.inputs[k];
        remoteStepAt_[step % kWindow] = step;
    }
    while (remoteInput(remoteNext_)) ++remoteNext_;
    // If we have not reached that step yet, the stored hash waits for checkpoint.
    if (m.hashStep != kNoHash && (!theirHash_ || m.hashStep > theirHash_->first)) {
        theirHash_ = {m.hashStep, m.hash};
        for (const auto& [step, ours] : ourHashes_)
            if (step == m.hashStep) compareHash(step, ours, m.hash);
    }
}

void LockstepSession::onResult(const Result& m) {
    if (theirResult_) return;
    theirResult_ = m;
    settle();
}

void LockstepSession::sendInputs(uint64_t nowMs) {
    Inputs m;
    m.sequence = ++sequence_;
    m.sentMs = wireTime(nowMs);
    if (haveFriendSent_) {
        m.echoMs = friendSentMs_;
        m.echoHeldMs = uint16_t(std::min<uint64_t>(nowMs - friendSentHeardAtMs_, 0xFFFF));
    }
    // Tells the friend the first step we lack, and so where its next packet should start.
    m.nextWanted = remoteNext_;
    m.held = localHeld_;
    if (!ourHashes_.empty()) std::tie(m.hashStep, m.hash) = ourHashes_.back();
    // From what the other side still lacks, and never fewer than the last eight.
    uint32_t first =
        std::min(friendWants_, nextLocal_ - std::min<uint32_t>(nextLocal_, kRepeatedInputs));
    // With nextLocal_ at 100, a friend wanting 97 gets 92 to 99, and one wanting 80 gets 80 to 99
    // if the packet limit allows; past the limit the newest are kept. The inner minimum stops the
    // subtraction from wrapping while nextLocal_ is small.
    first = std::max(first, nextLocal_ - std::min<uint32_t>(nextLocal_, kMaxInputsPerPacket));
    m.firstStep = first;
    for (uint32_t s = first; s < nextLocal_; ++s) m.inputs.push_back(localInputs_[s % kWindow]);
    // A lost packet needs no resending, since the next one repeats its latest inputs.
    send(m, Delivery::Unsequenced);
    lastSentMs_ = nowMs;
}

void LockstepSession::send(const Message& m, Delivery delivery) {
    if (link_.send(encode(m), delivery)) ++stats_.packetsSent;
}

}  // namespace hf::netplay
