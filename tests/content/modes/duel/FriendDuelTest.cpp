#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "content/scenes/SceneFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ui/Text.hpp"
#include "game/modes/netplay/FriendDuelScreen.hpp"
#include "game/modes/netplay/FriendMatch.hpp"
#include "game/state/MatchState.hpp"
#include "platform/net/LoopbackRelay.hpp"

namespace content {
namespace {

using hf::netplay::EndReason;
using hf::netplay::LockstepSession;
using hf::netplay::Phase;

// This device hosts the duel with a friend in the real scene; the friend's device is a bare
// session on the other end of an in-memory relay, stepping at its own pace on the same clock.
class FriendDuel : public test::GameScene {
  public:
    FriendDuel() : GameScene(5) {}

    void SetUp() override {
        GameScene::SetUp();
        store->setInt("Money", 300);
        auto link = relay.hostRoom();
        code = link->roomCode();
        hf::match().process.friendMatch = std::make_shared<hf::netplay::FriendMatch>(
            std::move(link), hf::netplay::SessionConfig{.seed = 77}, [this] { return now; });
        friendLink = relay.joinRoom(code);
        friendSide = std::make_unique<LockstepSession>(
            *friendLink, hf::netplay::SessionConfig{.role = hf::netplay::Role::Guest, .skin = 2});
        world.loadSceneNow("FriendDuel");
    }
    void TearDown() override { hf::match().process.friendMatch.reset(); }

    LockstepSession& ours() { return hf::match().process.friendMatch->session(); }
    // Frames of both devices; the friend's steps (50 a second) only while `friendSteps`.
    void both(int n) {
        for (int k = 0; k < n; ++k) {
            now += 16;
            relay.setNow(now);
            frame();
            friendSide->poll(now);
            for (friendDue += 1000.0 / 60; friendDue >= 20; friendDue -= 20)
                if (friendSteps) friendSide->advance({}, now);
        }
    }
    bool shown(std::string_view name) const {
        const eng::GameObject* o = world.find(name);
        return o && o->activeInHierarchy();
    }
    // Until both sides step in the rebuilt scene, then `seconds` more.
    void playInto(float seconds) {
        for (int k = 0; k < 300 && ours().phase() != Phase::Running; ++k) both(1);
        ASSERT_EQ(ours().phase(), Phase::Running);
        both(int(seconds * 60));
    }

    uint64_t now = 0;
    double friendDue = 0;
    bool friendSteps = true;
    std::string code;
    plat::net::LoopbackRelay relay;
    std::unique_ptr<plat::net::PeerLink> friendLink;
    std::unique_ptr<LockstepSession> friendSide;
};

// The code shows while the room waits; once paired the fight is built again from the host's seed
// and steps only as the friend's inputs come, with the banner while they do not.
TEST_F(FriendDuel, PairsThenStepsOnlyWithTheFriendsInputs) {
    frame();
    auto* code = world.find("RoomCode")->getComponent<eng::Text>();
    EXPECT_EQ(code->text, this->code);
    EXPECT_TRUE(shown("PanelLink"));
    playInto(2);
    EXPECT_FALSE(shown("PanelLink")) << "the rebuilt scene opens on the fight";
    EXPECT_EQ(hf::match().process.lockstep.localSide, 0);
    EXPECT_TRUE(hf::match().friendDuel.isStart) << "the count-in opened in the first step";
    const uint64_t steps = ours().stats().stepsRun;
    EXPECT_GT(steps, 90u);
    EXPECT_EQ(ours().stats().stallTicks, 0u);

    friendSteps = false;
    both(60);
    EXPECT_LE(ours().stats().stepsRun, friendSide->nextStep() + 6) << "no step without its input";
    EXPECT_TRUE(shown("WaitingBanner"));
    friendSteps = true;
    both(30);
    EXPECT_FALSE(shown("WaitingBanner"));
    EXPECT_GT(ours().stats().stepsRun, steps + 20);
}

// A friend who quits, or a fight that went out of step, ends the match on screen with the way
// back to the hub; nothing is paid and the steps stop where they were.
void endsEarly(FriendDuel& t, bool desync) {
    t.playInto(1);
    if (desync) {
        // The friend's fight reports another state for the first checkpoint it reaches.
        for (int k = 0; k < 120 && t.friendSide->nextStep() <= 60; ++k) t.both(1);
        t.friendSide->checkpoint(59, 0x0123456789abcdefull);
    } else {
        t.friendSide->quit();
    }
    t.both(90);
    EXPECT_EQ(t.ours().endReason(), desync ? EndReason::Desync : EndReason::FriendQuit);
    EXPECT_TRUE(t.shown("PanelEnd"));
    EXPECT_FALSE(t.shown("PanelWin"));
    EXPECT_TRUE(hf::match().friendDuel.isEnd);
    const uint64_t steps = t.ours().stats().stepsRun;
    t.both(30);
    EXPECT_EQ(t.ours().stats().stepsRun, steps);
    if (desync) {
        const auto& lines = eng::Log::lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("the fights differ at step 59") != std::string::npos &&
                   l.find("0123456789abcdef") != std::string::npos;
        }));
    }
    EXPECT_TRUE(t.click("BackToMenuEndButton"));
    EXPECT_FALSE(hf::match().process.friendMatch) << "the match is let go";
    EXPECT_EQ(t.store->getInt("Money"), 300);
}

TEST_F(FriendDuel, AFriendWhoQuitsEndsTheMatchVisiblyUnpaid) {
    endsEarly(*this, false);
}

TEST_F(FriendDuel, FightsOutOfStepEndTheMatchVisiblyUnpaid) {
    endsEarly(*this, true);
}

}  // namespace
}  // namespace content
