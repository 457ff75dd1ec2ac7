/*
 * Runs the count-in in small scenes and checks how it moves from waiting to fighting. A member
 * hides the joysticks on loading, counts seconds in i once its mode's isStart is set, shows the
 * joysticks past 3.7, and past 4 sets its fight flag and switches off its own object. The flags
 * live outside the world and survive scene changes, so the tests reset them before and after. The
 * first group drives one member through the timing, and the second repeats the run for every row
 * of a table of members to see that none touches another's flags.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/countin/CountIn.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/UIRect.hpp"
#include "game/campaign/CounDown2PGame.hpp"
#include "game/campaign/CountDown.hpp"
#include "game/campaign/UIPlayMode.hpp"
#include "game/modes/defence/CountDownDeff.hpp"
#include "game/modes/duel/CountDownInv.hpp"
#include "game/modes/gold/CountDounBonus.hpp"
#include "game/modes/online/MPCountDown.hpp"
#include "game/modes/zombies/CountDownInvMode.hpp"
#include "game/modes/zombies/CountDownZombie2P.hpp"
#include "game/state/SharedFlags.hpp"

namespace hf {
namespace {

using content::addCountDown;

// Joystick parts that note when their image is switched off, to see the order of the switching.
struct NotingImage : eng::Image {
    // The log belongs to the caller and must outlive this component, as switching off may still be
    // reported while the world is being destroyed.
    NotingImage(std::vector<int>* log, int index) : log(log), index(index) {}
    void onDisabled() override { log->push_back(index); }
    std::vector<int>* log;
    int index;
};
struct NotingJoystick : eng::Joystick {
    NotingJoystick(std::vector<int>* log, int index) : log(log), index(index) {}
    void onDisabled() override {
        // The joystick's own handling runs first, so the note is added to the real behaviour and
        // does not replace it.
        eng::Joystick::onDisabled();
        log->push_back(index);
    }
    std::vector<int>* log;
    int index;
};

// A fight scene with two joysticks (stick and knob image each) and a fifth part the count-in must
// leave alone, and one countdown member on an "ImgTimer" object.
struct CountDownScene : ::testing::Test {
    std::vector<int> switchedOff;  // before the world, which still reports to it as it goes
    eng::World world;
    // Points at components owned by the world and is refilled on each load; the fifth entry is the
    // part that must stay on.
    std::vector<eng::Graphic*> parts;
    CountDownBase* countdown = nullptr;
    eng::ObjectRef timer;

    // The flags are shared by the whole program, so they are cleared on both sides of a test,
    // whatever ran earlier or runs next.
    void SetUp() override { resetSharedFlags(); }
    void TearDown() override { resetSharedFlags(); }

    // Builds the scene and loads it at once, so the member has already hidden the joysticks when
    // this returns. Flags that should be seen at creation must be set before the call.
    void load(CountdownKind kind) {
        world.registerScene("Fight", [this, kind](eng::World& w) {
            parts.clear();
            eng::GameObject& canvas = eng::createCanvas(w);
            std::vector<eng::ObjectRef> joy;
            // Parts 0 and 2 are joysticks, 1 and 3 their images, and 4 is the extra one.
            for (int index = 0; index < 5; ++index) {
                eng::GameObject& part = eng::createElement(w, "Joy" + std::to_string(index), canvas,
                                                           eng::RectDef::fill());
                eng::Graphic* g = nullptr;
                if (index == 0 || index == 2)
                    g = &part.addComponent<NotingJoystick>(&switchedOff, index);
                else
                    g = &part.addComponent<NotingImage>(&switchedOff, index);
                parts.push_back(g);
                joy.push_back(&part);
            }
            eng::GameObject& t = eng::createElement(w, "ImgTimer", canvas, eng::RectDef::fill());
            countdown = &addCountDown(t, kind);
            // Set after the component is added but still inside the scene's builder, so the list
            // is complete when the member starts.
            countdown->Joy = joy;
            timer = &t;
        });
        world.loadSceneNow("Fight");
    }
    void frames(int n, float dt = 1.0f / 60) {
        for (int k = 0; k < n; ++k) world.runFrame(dt);
    }
    // Asks that each of the four be neither enabled nor shown, so a part that is merely hidden by
    // something else does not pass.
    bool joysticksHidden() const {
        for (int index = 0; index < 4; ++index)
            if (parts[size_t(index)]->enabled() || parts[size_t(index)]->shown()) return false;
        return true;
    }
    bool joysticksShown() const {
        for (int index = 0; index < 4; ++index)
            if (!parts[size_t(index)]->shown()) return false;
        return true;
    }
};

TEST_F(CountDownScene, CreationClearsItsOwnFlagAndHidesTheFirstFourPartsInOrder) {
    match().fightOf(CountdownKind::Campaign) = true;  // left over from the previous fight
    match().fightOf(CountdownKind::Duel) = true;
    load(CountdownKind::Campaign);
    EXPECT_FALSE(match().fightOf(CountdownKind::Campaign));
    EXPECT_TRUE(match().fightOf(CountdownKind::Duel)) << "a member clears only its own flag";
    EXPECT_TRUE(joysticksHidden());
    EXPECT_TRUE(parts[4]->shown()) << "only the first four entries are used";
    // The order is fixed as 0, 1, 3, 2: the second pair is switched off image first, unlike the
    // first pair.
    EXPECT_EQ(switchedOff, (std::vector<int>{0, 1, 3, 2}));
}

TEST_F(CountDownScene, WaitsWithTheStartPanelOpen) {
    load(CountdownKind::Campaign);
    // 600 frames are ten seconds, well past both thresholds, yet i stays at 0 because isStart was
    // not set.
    frames(600);
    EXPECT_EQ(countdown->i, 0);
    EXPECT_TRUE(joysticksHidden());
    EXPECT_FALSE(match().fightOf(CountdownKind::Campaign));
    EXPECT_TRUE(timer->activeSelf());
}

// Sets i to each limit exactly and then just beyond it, as reaching a limit is not enough.
TEST_F(CountDownScene, BothThresholdsAreStrict) {
    load(CountdownKind::Campaign);
    match().level.isStart = true;
    // A frame of no time runs the checks on the value set here, unchanged.
    countdown->i = 3.7f;
    // The comparison has to be made in float. 3.7f is about 3.70000005, so against a double 3.7 it
    // would already count as greater and the joysticks would show here.
    world.runFrame(0);
    EXPECT_TRUE(joysticksHidden());
    countdown->i = 3.70001f;
    world.runFrame(0);
    EXPECT_TRUE(joysticksShown());
    countdown->i = 4.0f;
    world.runFrame(0);
    EXPECT_FALSE(match().fightOf(CountdownKind::Campaign));
    EXPECT_TRUE(timer->activeSelf());
    // One sixtieth of a second takes i from 4.0 to about 4.017, which is enough to open the fight.
    world.runFrame(1.0f / 60);
    EXPECT_TRUE(match().fightOf(CountdownKind::Campaign));
    EXPECT_FALSE(timer->activeSelf());
}

TEST_F(CountDownScene, QuarterSecondFramesOpenTheFightOnTheSeventeenth) {
    load(CountdownKind::Campaign);
    match().level.isStart = true;
    // A quarter is exact in binary, so i can be compared for equality: 14 frames give 3.5, 15 give
    // 3.75, 16 give 4.0 and 17 give 4.25.
    frames(14, 0.25f);
    EXPECT_EQ(countdown->i, 3.5f);
    EXPECT_TRUE(joysticksHidden());
    frames(1, 0.25f);
    EXPECT_TRUE(joysticksShown());
    frames(1, 0.25f);
    EXPECT_EQ(countdown->i, 4.0f);
    EXPECT_FALSE(match().fightOf(CountdownKind::Campaign))
        << "exactly four seconds is not yet over four";
    frames(1, 0.25f);
    EXPECT_TRUE(match().fightOf(CountdownKind::Campaign));
    EXPECT_FALSE(timer->activeSelf());
    frames(10, 0.25f);
    EXPECT_EQ(countdown->i, 4.25f) << "no frames once its object is off";
}

TEST_F(CountDownScene, OneLongFrameShowsTheJoysticksAndOpensTheFightTogether) {
    load(CountdownKind::Duel);
    match().duel.isStart = true;
    // With the cap, i becomes 3.68 + 0.333 = 4.013. A start below about 3.667 would not pass 4 in
    // one frame.
    countdown->i = 3.68f;
    // The engine caps a frame at 0.333 s, still enough to cross both thresholds at once.
    world.runFrame(0.5f);
    EXPECT_TRUE(joysticksShown());
    EXPECT_TRUE(match().fightOf(CountdownKind::Duel));
    EXPECT_TRUE(match().duel.isTime);
    EXPECT_FALSE(timer->activeSelf());
}

TEST_F(CountDownScene, StandsStillWhileTimeIsStopped) {
    load(CountdownKind::Campaign);
    match().level.isStart = true;
    frames(60);
    float counted = countdown->i;
    // Frames still run with a time scale of 0 but add nothing to i.
    world.time().timeScale = 0;
    frames(600);
    EXPECT_EQ(countdown->i, counted);
    EXPECT_FALSE(match().fightOf(CountdownKind::Campaign));
}

TEST_F(CountDownScene, TheFlagOutlivesTheFightUntilTheNextControllerClearsIt) {
    load(CountdownKind::Defence);
    match().defence.isStart = true;
    // 250 frames at 60 a second are about 4.17 seconds, just enough to pass 4.
    frames(250);
    ASSERT_TRUE(match().fightOf(CountdownKind::Defence));
    world.time().timeScale = 0;  // the result panel
    frames(120);
    world.registerScene("Menu", [](eng::World& w) { w.create("Nothing"); });
    // Loading another scene destroys the member that set the flag, and the flag must still be true
    // afterwards.
    world.loadSceneNow("Menu");
    EXPECT_TRUE(match().fightOf(CountdownKind::Defence));
    clearMatchStart(world);  // what the next mode controller does when its scene starts
    EXPECT_FALSE(match().fightOf(CountdownKind::Defence));
}

// Each member waits for its own controller and opens its own fight (and clock) only.
struct Member {
    // Selects the member to create; the pointers below name the flags it should wait for and set.
    CountdownKind kind;
    const char* className;
    // The flag the member waits for. It is not unique: both campaign members wait for
    // level.isStart.
    bool* start;
    bool* fight;
    // Null for a member that starts no clock, which the test reads as no clock at all may be
    // running.
    bool* clock;
};
// The addresses are taken once and used across resets, so match() must keep returning the same
// object and resetSharedFlags must clear it in place.
const Member kMembers[] = {
    {CountdownKind::Campaign, "CountDown", &match().level.isStart,
     &match().fightOf(CountdownKind::Campaign), nullptr},
    {CountdownKind::Campaign2P, "CounDown2PGame", &match().level.isStart,
     &match().fightOf(CountdownKind::Campaign2P), nullptr},
    {CountdownKind::Bonus, "CountDounBonus", &match().bonus.isStart,
     &match().fightOf(CountdownKind::Bonus), &match().bonus.isTime},
    {CountdownKind::Defence, "CountDownDeff", &match().defence.isStart,
     &match().fightOf(CountdownKind::Defence), nullptr},
    {CountdownKind::Duel, "CountDownInv", &match().duel.isStart,
     &match().fightOf(CountdownKind::Duel), &match().duel.isTime},
    {CountdownKind::Zombie, "CountDownInvMode", &match().zombie.isStart,
     &match().fightOf(CountdownKind::Zombie), nullptr},
    {CountdownKind::Zombie2P, "CountDownZombie2P", &match().zombie2P.isStart,
     &match().fightOf(CountdownKind::Zombie2P), &match().zombie2P.isTime},
    {CountdownKind::Online, "MPCountDown", &match().online.isStart,
     &match().fightOf(CountdownKind::Online), nullptr},
};

// One entry fewer than there are members, because the two campaign members share a start flag.
std::vector<bool*> allStarts() {
    return {&match().level.isStart,    &match().duel.isStart,    &match().zombie.isStart,
            &match().zombie2P.isStart, &match().defence.isStart, &match().bonus.isStart,
            &match().online.isStart};
}
// Holds the fight flag of every member in the table; a new kind must be added here too, or a flag
// set by mistake would go unseen.
std::vector<bool*> allFights() {
    return {&match().fightOf(CountdownKind::Campaign), &match().fightOf(CountdownKind::Campaign2P),
            &match().fightOf(CountdownKind::Defence),  &match().fightOf(CountdownKind::Zombie),
            &match().fightOf(CountdownKind::Zombie2P), &match().fightOf(CountdownKind::Duel),
            &match().fightOf(CountdownKind::Bonus),    &match().fightOf(CountdownKind::Online)};
}
std::vector<bool*> allClocks() {
    return {&match().duel.isTime, &match().zombie2P.isTime, &match().bonus.isTime};
}

// Each round has two halves. First every start flag but the member's own is set and nothing may
// happen for five seconds; then its own is set as well, and only its fight and its clock may open.
TEST(CountDownFamily, EachMemberWaitsForItsControllerAndOpensOnlyItsOwnFight) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.className);
        resetSharedFlags();
        eng::World world;
        world.registerScene("Fight", [&](eng::World& w) {
            // The member gets no joystick parts here, as only the flags matter in this test.
            EXPECT_EQ(addCountDown(w.create("ImgTimer"), m.kind).typeName(), m.className);
        });
        world.loadSceneNow("Fight");

        // Writes true to all the others and false to the member's own in one step.
        for (bool* start : allStarts()) *start = start != m.start;  // everyone else's
        for (int k = 0; k < 300; ++k) world.runFrame(1.0f / 60);
        for (bool* fight : allFights()) EXPECT_FALSE(*fight);

        *m.start = true;
        for (int k = 0; k < 250; ++k) world.runFrame(1.0f / 60);
        // Comparing addresses covers both directions: the member's own flag must be true and all
        // the rest false.
        for (bool* fight : allFights()) EXPECT_EQ(*fight, fight == m.fight);
        // A null clock equals none of the addresses, so for such a member all three clocks must
        // stay off.
        for (bool* clock : allClocks()) EXPECT_EQ(*clock, clock == m.clock);
    }
    resetSharedFlags();
}

TEST(CountDownFamily, MissingJoystickPartsAreLoggedAndSkipped) {
    resetSharedFlags();
    eng::World world;
    CountDownBase* countdown = nullptr;
    world.registerScene("Fight", [&](eng::World& w) {
        eng::GameObject& plain = w.create("NoImage");
        countdown = &addCountDown(w.create("ImgTimer"), CountdownKind::Zombie);
        // One entry without an image and no further entries, so the member meets both an unusable
        // part and a list shorter than four.
        countdown->Joy = {&plain};
    });
    world.loadSceneNow("Fight");
    EXPECT_TRUE(
        eng::Log::contains("CountDownInvMode on 'ImgTimer': Joy[0] is missing or has no image"));
    match().zombie.isStart = true;
    for (int k = 0; k < 250; ++k) world.runFrame(1.0f / 60);
    EXPECT_TRUE(match().fightOf(CountdownKind::Zombie)) << "the fight still opens";
    resetSharedFlags();
}

}  // namespace
}  // namespace hf
