/*
 * Joins drawn frames, the world's fixed steps and the lockstep session into one screen. matchFrame
 * polls the session and, once it runs during the first build, loads the scene again. In that
 * second build openMatch installs the step gate: mayStep asks the session for both sides' inputs,
 * and stepped moves the clock, submits hashes and decides the winner. When the session has ended,
 * showEnd picks the panel. The match state owns the FriendMatch, so it outlives each build of this
 * screen.
 */
#include "game/modes/netplay/FriendDuelScreen.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/PlayerPush.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "game/modes/netplay/FriendMatch.hpp"
#include "game/state/MatchHash.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"

namespace hf {

using netplay::Phase;

void FriendDuelScreen::registerHandlers() {
    using M = FriendDuelScreen;
    // BackToMenu is bound to Cancel here, so the hub button too lets go of the match before
    // leaving.
    static constexpr Handler<M> kHandlers[] = {
        {"Pause", &M::Pause},
        {"Continue", &M::Continue},
        {"Cancel", &M::Cancel},
        {"BackToMenu", &M::Cancel},
    };
    addHandlers("FriendDuelScreen", kHandlers);
}

FriendDuelScreen::~FriendDuelScreen() {
    // The next build of the scene takes the side again; any other scene plays by its own keys.
    match().process.lockstep = {};
}

netplay::FriendMatch* FriendDuelScreen::friendMatch() const {
    return match().process.friendMatch.get();
}

void FriendDuelScreen::prepareMatch() {
    match().friendDuel.isTime = match().friendDuel.isEnd = false;
    match().process.lockstep = {};
    timer = 0;
    ended_ = stepReleased_ = false;
    ourWinner_.reset();
}

void FriendDuelScreen::openMatch() {
    for (auto* o : {&PanelWin, &PanelEnd, &WaitingBanner}) setShown(*o, false);
    netplay::FriendMatch* fm = friendMatch();
    if (!fm) {
        // Reached without a host or a join (a scene asked for by name): nothing to play.
        eng::Log::warn("online: the duel with a friend was opened without a link");
        setShown(StartPanel, false);
        setShown(PanelEnd, true);
        if (EndText) localize(*EndText, netplay::endMessageKey(netplay::EndReason::LinkFailed));
        ended_ = match().friendDuel.isEnd = true;
        return;
    }
    // The first build stops here: without the gate no step is asked of the session until the scene
    // is rebuilt.
    if (!fm->began()) return showLinking(*fm);
    setShown(StartPanel, false);
    match().process.lockstep.localSide = fm->session().localSide();
    world().setStepGate(
        {.mayStep = [this] { return mayStep(); }, .stepped = [this] { stepped(); }});
}

bool FriendDuelScreen::mayPause() const {
    const netplay::FriendMatch* fm = friendMatch();
    return fm && fm->began() && !ended_;
}

void FriendDuelScreen::showLinking(netplay::FriendMatch& fm) {
    std::string code = fm.roomCode();
    if (RoomCode) RoomCode->text = fm.hosting() ? code : std::string();
    if (!LinkStatus) return;
    // Being paired is tested first, so a host whose friend has joined reads that the duel is
    // starting, no longer the request to share the code.
    bool paired = fm.session().phase() != Phase::Linking;
    localize(*LinkStatus, paired          ? "friend.status.starting"
                          : !fm.hosting() ? "friend.status.joining"
                          : code.empty()  ? "friend.status.opening"
                                          : "friend.status.share_code");
}

void FriendDuelScreen::matchFrame() {
    netplay::FriendMatch* fm = friendMatch();
    if (!fm || ended_) {
        if (ourWinner_) world().time().timeScale = kResultTimeScale;
        return;
    }
    fm->poll();
    netplay::LockstepSession& session = fm->session();
    if (!fm->began()) {
        if (session.phase() == Phase::Ended) return showEnd(*fm);
        showLinking(*fm);
        if (session.phase() != Phase::Running) return;
        // The fight is built again from the host's seed, on both devices the same way.
        fm->markBegan();
        // The match is marked as begun before the load, because the new scene's openMatch reads
        // began() to choose between pairing and play.
        world().loadScene(scenes::kFriendDuel);
        return;
    }
    session.hold(isShown(PausePanel), fm->nowMs());
    setShown(WaitingBanner, session.waiting() || session.friendHolding());
    if (session.phase() == Phase::Ended) showEnd(*fm);
}

// False leaves the fight where it is. Until our result is decided, a step needs a Running session
// that holds both sides' inputs for it. The steering read here is not played at once: the session
// files it under a later step and returns what belongs to the current one.
bool FriendDuelScreen::mayStep() {
    netplay::FriendMatch* fm = friendMatch();
    if (!fm) return false;
    netplay::LockstepSession& session = fm->session();
    fm->poll();
    if (ourWinner_) {
        // The result is decided: the fight plays on in slow motion, untouched, on each device.
        stepReleased_ = false;
        // Steps go on while the friend's result is awaited and after both agreed, but stop if the
        // session ended in another way.
        return session.phase() == Phase::Finishing || session.agreedWinner().has_value();
    }
    if (session.phase() != Phase::Running) return false;
    const eng::Input* input = world().input();
    eng::Vec2 axes = input ? playerSteering(*input) : eng::Vec2{};
    // Our own axes are quantised too and read back through axisValue below, so our fighter moves
    // by the same rounded numbers on both devices.
    std::optional<netplay::StepInputs> in =
        session.advance(netplay::quantiseAxes(axes.x, axes.y), fm->nowMs());
    if (!in) return false;
    auto& lockstep = match().process.lockstep;
    for (size_t side = 0; side < 2; ++side)
        lockstep.axes[side] = {netplay::axisValue(in->side[side].x),
                               netplay::axisValue(in->side[side].y)};
    lockstep.stepping = stepReleased_ = true;
    step_ = in->step;
    // The count-in opens in the first step on both devices, whenever each drew its frames.
    if (step_ == 0) startCountIn(StartPanel);
    return true;
}

void FriendDuelScreen::stepped() {
    // A slow-motion step was not released by the session, so it must not move the clock, be hashed
    // or decide the fight.
    if (!stepReleased_) return;
    stepReleased_ = false;
    match().process.lockstep.stepping = false;
    netplay::FriendMatch* fm = friendMatch();
    if (!fm) return;
    fm->noteStep();
    if (match().friendDuel.isTime) {
        timer += world().time().fixedDeltaTime;
        if (TimeText) TimeText->text = std::to_string(int(timer));
    }
    netplay::LockstepSession& session = fm->session();
    // Hashed after the step has run, when both devices should hold the same state. If the friend's
    // hash for it is already here, a difference ends the session at once.
    if (netplay::LockstepSession::isCheckpoint(step_))
        session.checkpoint(step_, matchStateHash(world(), eng::HashClock::Left).value());
    decideInStep(step_);
}

// Decided in the step, from what both devices simulate alike; both beaten at once: fighter one
// wins, as in the duel on one device.
void FriendDuelScreen::decideInStep(uint32_t step) {
    if (ourWinner_ || (match().p1Health > 0 && match().p2Health > 0)) return;
    // With both healths at 0 this test still gives side 0; only fighter one beaten alone gives
    // side 1.
    ourWinner_ = match().p2Health <= 0 ? 0 : 1;
    uint64_t hash = matchStateHash(world(), eng::HashClock::Left).value();
    eng::Log::info("online: our fight ended at step " + std::to_string(step) + ", side " +
                   std::to_string(int(*ourWinner_) + 1) + " won; waiting for the friend's");
    friendMatch()->resultHash = hash;
    // If this step's checkpoint has just ended the session, finish does nothing and that end is
    // the one shown. Otherwise the winner waits for the friend's result.
    friendMatch()->session().finish(step, *ourWinner_, hash);
}

void FriendDuelScreen::showEnd(netplay::FriendMatch& fm) {
    ended_ = match().friendDuel.isEnd = true;
    const netplay::LockstepSession& session = fm.session();
    setShown(WaitingBanner, false);
    setShown(PausePanel, false);
    setShown(StartPanel, false);
    eng::Log::info(
        "online: the match ended: " + std::string(netplay::toString(session.endReason())) +
        " after " + std::to_string(session.stats().stepsRun) + " steps, " +
        std::to_string(session.stats().stallTicks) + " waits");
    // A winner exists only when both results matched; the gate then stays in place and the fight
    // plays on behind the panel.
    if (auto winner = session.agreedWinner()) return showAgreedWinner(*winner);
    world().time().timeScale = 1;
    world().setStepGate({.mayStep = [] { return false; }});  // the fight stays as it ended
    setShown(PanelEnd, true);
    if (EndText) localize(*EndText, netplay::endMessageKey(session.endReason()));
}

void FriendDuelScreen::showAgreedWinner(uint8_t winner) {
    world().time().timeScale = kResultTimeScale;
    setShown(PanelWin, true);
    if (P1P2) P1P2->text = winner == 0 ? names::kP1 : names::kP2;
    const netplay::FriendMatch* fm = friendMatch();
    bool ours = fm && int(winner) == fm->session().localSide();
    if (WinnerLine) localize(*WinnerLine, ours ? "friend.you_win" : "friend.friend_wins");
}

void FriendDuelScreen::Cancel() {
    // The friend hears that we quit as the match goes (its destructor says so).
    match().process.friendMatch.reset();
    BackToMenu();
}

}  // namespace hf
