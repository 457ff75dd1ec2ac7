/*
 * Plays the campaign's level scenes from the start panel to the win, lose or pause panels and
 * checks the stored stars, prizes and settings along the way. The shared fixture registers the
 * content, opens scenes and carries a test through the panels and the count-in; the parameterised
 * suites build on it for the levels, the joysticks and the boosters. Most fights are decided by
 * setting health directly, while one is really fought by a bot. The player mode, owned boosters
 * and similar choices must be in the store before a scene is opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/Content.hpp"
#include "content/hazards/Hazards.hpp"
#include "content/levels/LevelScripts.hpp"
#include "content/levels/LevelTable.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIAutomation.hpp"
#include "game/arena/OBJTransform.hpp"
#include "game/campaign/BoostersLVL.hpp"
#include "game/campaign/CounDown2PGame.hpp"
#include "game/campaign/CountDown.hpp"
#include "game/campaign/UIPlayMode.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/FightBot.hpp"
#include "game/combat/FightEnd.hpp"
#include "game/combat/P1.hpp"
#include "game/combat/P2.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/state/Names.hpp"
#include "game/state/SharedFlags.hpp"
#include "game/state/StoreKeys.hpp"
#include "support/GameWorld.hpp"
#include "support/Png.hpp"

namespace content {
namespace {

// The game's level scenes as the program registers them, run headless at 60 frames a second.
class LevelScene : public ::testing::Test, public hf::test::GameWorld {
  protected:
    LevelScene() : GameWorld({.seed = 11}) {}

    void SetUp() override {
        registerAll(world);
        store->setInt(hf::keys::kLanguage, 1);
    }
    // The routine is set through a free function and not through the world, so it is cleared here
    // to keep one test's routine from reaching the next.
    void TearDown() override { hf::setFightEndRoutine(hf::FightEndMode::Campaign, nullptr); }
    // Steps a tenth of a second at a time, so a limit of 2 gives 20 steps. The condition is tried
    // before each step and once more after the last: one already met costs no time, and one met in
    // the final step still counts.
    bool runUntil(float most, const std::function<bool()>& done) {
        for (int k = 0; k < int(most * 10); ++k) {
            if (done()) return true;
            seconds(0.1f);
        }
        return done();
    }
    // The bot survives scene loads, so it can be made before the level is opened and still be
    // there for the fight.
    void addBot() {
        eng::GameObject& bot = world.create("Bot");
        bot.setSurviveLoads(true);
        bot.addComponent<hf::FightBot>();
    }
    void open(const std::string& scene) {
        ASSERT_TRUE(world.loadSceneNow(scene));
        frames(2);
    }
    void click(const std::string& name) { ASSERT_TRUE(GameWorld::click(name)) << name; }
    // Tells only whether the world finds an object of that name, so it suits panels and controls
    // that can no longer be found once closed.
    bool shown(const char* name) const { return world.find(name) != nullptr; }
    // Through the start and info panels, then past the count-in.
    void startFight() {
        // Needs the start panel to be up, so a test that has stored "don't show again" can't come
        // this way.
        click("CloseToStart1Button");
        click("CloseToStart2Button");
        // Carries the test past the count-in; the check below stops it if neither kind of campaign
        // fight has begun.
        seconds(4.2f);
        ASSERT_TRUE(hf::match().fightOf(hf::CountdownKind::Campaign) ||
                    hf::match().fightOf(hf::CountdownKind::Campaign2P));
    }
    // A separate list of the enemies with health left. It can be empty for a few frames while the
    // next of several opponents is on its way.
    std::vector<hf::EnemyHealth*> living() const {
        std::vector<hf::EnemyHealth*> out;
        for (auto* e : world.findComponents<hf::EnemyHealth>())
            if (e->Health > 0) out.push_back(e);
        return out;
    }
    // Climbs from the tagged head to the health component above it, and gives null if nothing
    // carries the tag. The tests use it in one-player levels; for two players they work with the
    // health values in the match state.
    hf::PlayerHealth* player() const {
        eng::GameObject* head = world.findWithTag(hf::tags::kPlayer);
        return head ? head->getComponentInParent<hf::PlayerHealth>() : nullptr;
    }
};

// --- A real fight: the bot plays level 1 to a win, and the win panel is what the player sees.

TEST_F(LevelScene, TheBotWinsLevelOneAndTheWinPanelShowsItsStarsAndPrize) {
    addBot();
    open("LVL_1");
    EXPECT_TRUE(shown("StartPanel"));
    startFight();
    ASSERT_TRUE(runUntil(120, [] { return hf::match().level.isWin; })) << "won within two minutes";
    EXPECT_EQ(world.time().timeScale, 0);
    EXPECT_TRUE(shown("PanelMoney"));
    EXPECT_EQ(store->getInt("1"), 1);
    EXPECT_EQ(store->getInt(hf::keys::kCountPassedLVL), 1);
    // The stars are stored under "1" followed by the level's number, so level 1 has the key "11",
    // while the plain "1" above marks the level as won.
    const int stars = store->getInt("11");
    EXPECT_GE(stars, 2) << "no booster was used";
    // The third star depends on health alone here: finishing with 26 earns it, finishing with 25
    // leaves two stars.
    EXPECT_EQ(stars == 3, player()->iHealth > 25);

    click("CloseMoneyButton");
    frames(2);
    ASSERT_TRUE(shown("PanelWin"));
    // The stars fill one gap apart, so the third is done two gaps after the first. The extra gap
    // is slack.
    seconds(content::StarCount::kFirstAfter + 3 * content::StarCount::kGap);  // all filled
    EXPECT_EQ(world.find("StarCount")->getComponent<eng::Text>()->text,
              "Stars: " + std::to_string(stars) + " of 3");

    // What the screen shows: a gold star where one was earned, the grey slot elsewhere.
    auto renderer = eng::Renderer::headless();
    ASSERT_TRUE(renderer);
    renderer->attach(world);
    // A frame has to run with the renderer attached before the screenshot is taken.
    frames(1);
    const std::string png =
        (std::filesystem::temp_directory_path() / "hf-level1-win-panel.png").string();
    ASSERT_TRUE(renderer->saveScreenshot(png));
    auto shot = hf::test::readPng(png);
    ASSERT_TRUE(shot);
    // Just below each star's centre, inside its body: (450, 318), (640, 310), (830, 318).
    const int xs[] = {450, 640, 830}, ys[] = {318, 310, 318};
    // The first two are certain, because winning without a booster gives at least two stars.
    const bool earned[] = {true, true, stars == 3};
    for (int k = 0; k < 3; ++k) {
        auto [r, g, b, a] = shot->at(xs[k], ys[k]);
        // Strong red and fair green with little blue. A grey slot can't pass: its channels are
        // about equal, so red above 200 would put blue far above 110.
        bool gold = r > 200 && g > 120 && b < 110;
        EXPECT_EQ(gold, earned[k]) << "star " << k + 1 << ": " << r << "," << g << "," << b;
    }

    click("NextWinButton");
    frames(1);
    // The prize is in the store a frame after the press, while the next level only loads once the
    // coins have been shown.
    EXPECT_EQ(store->getInt(hf::keys::kMoney),
              LevelTable::fromFile(LevelTable::defaultFile()).rows[0].prize);
    EXPECT_EQ(store->getInt(hf::keys::kAdsCount), 1);
    seconds(float(hf::LevelPrize::kPaidShowSeconds));  // the prize seen landing
    EXPECT_EQ(world.activeScene(), "LVL_2");
}

// --- Every level, one player and two, from the start panel to the way on.

struct PlayCase {
    const char* name;
    const char* scene;
    bool twoPlayers;
    // This and the kills differ when opponents come in turn: LVL_2 has one in the arena at a time
    // but takes three deaths, while LVL_3 starts with two and takes two.
    size_t atOnce;  // enemies in the arena at the fight start
    int kills;      // deaths that win
    const char* next;
    int prize;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is reported by its name
// and not as raw bytes.
void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelPlay : public LevelScene, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(LevelPlay, RunsFromTheStartPanelToTheWayOn) {
    const PlayCase& c = GetParam();
    // Both modes write the key, and do so before the scene is opened, since the heads, sticks and
    // health bars checked below depend on it.
    store->setInt(hf::keys::k2PMode, c.twoPlayers ? 1 : 0);
    store->setInt(hf::keys::kP2, 4);
    open(c.scene);
    if (c.twoPlayers) {
        EXPECT_NE(world.find("P1Head"), nullptr);
        EXPECT_NE(world.find("P2Head"), nullptr);
        // Both players have a head, but a lookup by the player tag must give the first player's.
        EXPECT_EQ(world.findWithTag(hf::tags::kPlayer)->name(), "P1Head");
        EXPECT_TRUE(shown("JoyP2"));
        EXPECT_TRUE(shown("HealthP1"));
    } else {
        EXPECT_NE(player(), nullptr);
        EXPECT_FALSE(shown("JoyP2"));
        EXPECT_FALSE(shown("HealthP1"));
    }
    EXPECT_TRUE(shown("HealthP2"));
    startFight();
    EXPECT_EQ(living().size(), c.atOnce);
    eng::Log::takeSinceMark();
    int kills = 0;
    // The limit of 10 ends the loop if a level never reports its win; the count below then fails
    // instead of the test hanging.
    while (!hf::match().level.isWin && kills < 10) {
        // The next of successive enemies may take a few frames to arrive.
        ASSERT_TRUE(runUntil(2, [this] { return !living().empty(); })) << "after " << kills;
        // living() returns its own list, so setting health to 0 does not disturb the loop. For
        // LVL_3 one pass makes both kills; for LVL_2 it takes three passes of one each.
        for (hf::EnemyHealth* e : living()) {
            e->Health = 0;
            ++kills;
        }
        // Gives the fight time to notice the deaths and either declare the win or send the next
        // opponent.
        seconds(0.5f);
    }
    EXPECT_EQ(kills, c.kills);
    ASSERT_TRUE(shown("PanelMoney"));
    EXPECT_EQ(world.find("Prize")->getComponent<eng::Text>()->text, std::to_string(c.prize));
    // Adding 4 to the scene name skips "LVL_", so "LVL_2" leaves "2" and the key is "12". All
    // three stars are due, as no booster was used and the player is expected to be still healthy.
    EXPECT_EQ(store->getInt(std::string("1") + (c.scene + 4)), 3) << "clean, healthy and won";
    click("CloseMoneyButton");
    frames(1);
    click("NextWinButton");
    frames(1);
    EXPECT_EQ(store->getInt(hf::keys::kMoney), c.prize);
    seconds(float(hf::LevelPrize::kPaidShowSeconds));  // the prize seen landing
    // A level whose successor is not registered as a scene ends its check at the prize.
    if (world.hasScene(c.next)) {
        EXPECT_EQ(world.activeScene(), c.next);
    }
}

// Each level appears once for each mode, with the same opponents and the same prize. The case
// names become part of the test names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelPlay,
    ::testing::Values(PlayCase{"OneOpponent", "LVL_1", false, 1, 1, "LVL_2", 236},
                      PlayCase{"OneOpponentTwoPlayers", "LVL_1", true, 1, 1, "LVL_2", 236},
                      PlayCase{"ThreeInTurn", "LVL_2", false, 1, 3, "LVL_3", 238},
                      PlayCase{"ThreeInTurnTwoPlayers", "LVL_2", true, 1, 3, "LVL_3", 238},
                      PlayCase{"AGroupOfTwo", "LVL_3", false, 2, 2, "LVL_4", 240},
                      PlayCase{"AGroupOfTwoTwoPlayers", "LVL_3", true, 2, 2, "LVL_4", 240}),
    [](const auto& info) { return std::string(info.param.name); });

// Every prop of the shipped table stands in its level, and a mover takes its path from the row.
// The joysticks neither show nor steer while the start and info panels are open and through the
// count-in, until just after 3.7 s of it.
class LevelJoysticks : public LevelScene, public ::testing::WithParamInterface<bool> {
  protected:
    // True only if every joystick found is enabled. A name that is absent, or an object without a
    // Joystick such as the holder, is passed over, so one list serves both modes. With no joystick
    // found it would also be true, which is why the test first makes sure that JoyP1 is there.
    bool sticksOn() const {
        bool on = true;
        // One player's stick is the side "Joy" chose, under a holder of both sides.
        for (const char* name : {"JoyP1", "JoyP1L", "JoyP1R", "JoyP2"}) {
            eng::GameObject* stick = world.find(name);
            auto* joystick = stick ? stick->getComponent<eng::Joystick>() : nullptr;
            if (joystick) on = on && joystick->enabled();
        }
        return on;
    }
};

TEST_P(LevelJoysticks, StayHiddenUntilJustBeforeTheFight) {
    store->setInt(hf::keys::k2PMode, GetParam() ? 1 : 0);
    open("LVL_1");
    ASSERT_TRUE(shown("JoyP1"));
    // Waiting on each open panel shows that time alone does not bring the sticks out; only the
    // count-in does.
    seconds(2);
    EXPECT_FALSE(sticksOn()) << "the start panel is open";
    click("CloseToStart1Button");
    seconds(1);
    EXPECT_FALSE(sticksOn()) << "the info panel is open";
    click("CloseToStart2Button");
    // The two waits bracket the moment: still off at 3.6 s, on at 3.6 + 0.2 = 3.8 s.
    seconds(3.6f);
    EXPECT_FALSE(sticksOn()) << "3.6 s into the count-in";
    seconds(0.2f);
    EXPECT_TRUE(sticksOn()) << "3.8 s into the count-in";
}

INSTANTIATE_TEST_SUITE_P(Modes, LevelJoysticks, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "TwoPlayers" : "OnePlayer"; });

// "Don't show again" moves on at once, as play does, so it looks like the button it is: a label
// on its face and no box promising a tick that never comes.
TEST_F(LevelScene, DontShowAgainIsAPlainButtonThatMovesOnAndIsRemembered) {
    open("LVL_1");
    eng::GameObject* button = world.find("DontShowButton");
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->children().size(), 1u);
    EXPECT_EQ(button->children()[0]->name(), "Label");
    EXPECT_EQ(button->children()[0]->getComponent<eng::Text>()->align, eng::TextAlign::Center);
    click("DontShowButton");
    frames(1);
    EXPECT_FALSE(shown("StartPanel"));
    EXPECT_TRUE(shown("PanelInfo"));
    EXPECT_EQ(store->getInt(hf::keys::kDShow), 1);
}

TEST_F(LevelScene, EachLevelPlacesTheHazardsAndPickupsOfItsRow) {
    LevelTable table = LevelTable::fromFile(LevelTable::defaultFile());
    // Drops what was logged so far, so the check at the end sees only the lines written while
    // these levels were loaded.
    eng::Log::takeSinceMark();
    for (const LevelRow& row : table.rows) {
        SCOPED_TRACE(levelSceneName(row.scene));
        open(levelSceneName(row.scene));
        EXPECT_FALSE(row.props.empty()) << "each level uses some";
        for (const LevelProp& prop : row.props) {
            const std::string clone = prop.templateName + "(Clone)";
            // A prop counts if it has the clone's name, no parent, and stands within 0.01 of the
            // row's place. Exactly one must match, so a prop placed twice fails as much as a
            // missing one.
            auto placed = std::count_if(world.objects().begin(), world.objects().end(),
                                        [&](const eng::GameObject* o) {
                                            return o->name() == clone && !o->parent() &&
                                                   (o->position() - prop.at).length() < 0.01f;
                                        });
            EXPECT_EQ(placed, 1) << clone << " at " << prop.at.x << ", " << prop.at.y;
            if (prop.path.empty()) continue;
            // The clone placed at this prop's own place: a level may have more than one.
            eng::GameObject* mover = nullptr;
            for (eng::GameObject* o : world.objects())
                if (o->name() == clone && !o->parent() &&
                    (o->position() - prop.at).length() < 0.01f)
                    mover = o;
            // With no mover found the path stays null, and the ASSERT below stops the test before
            // anything is read from it.
            auto* path = mover ? content::moverPath(*mover) : nullptr;
            ASSERT_NE(path, nullptr) << clone;
            ASSERT_EQ(path->dot.size(), prop.path.size());
            // The path is given in arena coordinates, walked in the platform's parent frame.
            const eng::Vec3 last = path->dot.back();
            // Brings the last point back into arena coordinates for comparison with the row. For
            // an unturned, unscaled clone at (3, 1), a stored point of (2, 0) becomes (5, 1).
            const eng::Vec2 lastInArena = mover->transformPoint({last.x, last.y});
            EXPECT_LT((lastInArena - prop.path.back()).length(), 0.01f);
            EXPECT_FLOAT_EQ(path->speed, prop.speed);
        }
    }
    for (const std::string& line : eng::Log::takeSinceMark())
        EXPECT_EQ(line.find("Levels:"), std::string::npos) << line;
}

TEST_F(LevelScene, ALostFightOffersTryAgainWhichStartsTheLevelAfresh) {
    open("LVL_2");
    startFight();
    // Health is taken away directly, and a few frames are run so the loss is noticed and its panel
    // opened.
    player()->iHealth = 0;
    frames(3);
    EXPECT_TRUE(shown("PanelLose"));
    EXPECT_EQ(world.time().timeScale, 0);
    click("RestartLoseButton");
    frames(2);
    EXPECT_EQ(world.activeScene(), "LVL_2");
    EXPECT_TRUE(shown("StartPanel"));
    // The lose panel had stopped time, so starting again must set it running as well as restore
    // full health.
    EXPECT_EQ(world.time().timeScale, 1);
    EXPECT_EQ(player()->iHealth, 100);
}

TEST_F(LevelScene, TwoPlayersLoseOnceBothAreDown) {
    store->setInt(hf::keys::k2PMode, 1);
    open("LVL_1");
    startFight();
    // Sets the match's own health values, one player at a time: the first alone must leave the
    // fight going, and only the second opens the lose panel.
    hf::match().p1Health = 0;
    frames(3);
    EXPECT_FALSE(shown("PanelLose"));
    hf::match().p2Health = 0;
    frames(3);
    EXPECT_TRUE(shown("PanelLose"));
}

TEST_F(LevelScene, PauseOpensOnlyInTheFightAndItsPanelLeadsBack) {
    open("LVL_1");
    click("CloseToStart1Button");
    click("CloseToStart2Button");
    // Pressed during the count-in, where it must do nothing. The later pause uses the on-screen
    // button, once the fight has begun.
    input.pressKey(eng::Key::Escape);
    frames(1);
    EXPECT_FALSE(shown("PausePanel")) << "the count-in runs on";
    seconds(4.2f);
    click("PauseButton");
    EXPECT_TRUE(shown("PausePanel"));
    EXPECT_EQ(world.time().timeScale, 0);
    click("ContinueButton");
    EXPECT_FALSE(shown("PausePanel"));
    EXPECT_EQ(world.time().timeScale, 1);
}

// --- Every booster kind the shop sells does something in a level.

struct BoosterCase {
    const char* name;
    const char* button;
    std::string_view key;
    bool inTwoPlayers;
    // Prepares the fight just before the button is pressed; null where a booster needs no
    // preparation.
    std::function<void(LevelScene&)> before;
    std::function<bool(LevelScene&)> effect;
};

void PrintTo(const BoosterCase& c, std::ostream* os) {
    *os << c.name;
}

// Makes the fixture's protected helpers and world public, because the case functions below are not
// members and could not reach them otherwise.
class LevelBooster : public LevelScene, public ::testing::WithParamInterface<BoosterCase> {
  public:
    using LevelScene::living;
    using LevelScene::player;
    eng::World& scene() { return world; }
};

TEST_P(LevelBooster, IsOfferedWhenOwnedAndShowsItsEffect) {
    const BoosterCase& c = GetParam();
    for (bool two : {false, true}) {
        // Both modes run in one test, so the flags left by the first must be cleared. Otherwise a
        // force booster still active from the one-player pass would satisfy the two-player check
        // by itself.
        hf::resetSharedFlags();
        store->setInt(hf::keys::k2PMode, two ? 1 : 0);
        // Owned once, and stored again for each mode because using the booster brings the count
        // back to 0.
        store->setInt(c.key, 1);
        open("LVL_1");
        if (two && !c.inTwoPlayers) {
            EXPECT_FALSE(shown(c.button)) << "not for two players";
            continue;
        }
        startFight();
        if (c.before) c.before(*this);
        click(c.button);
        frames(2);
        EXPECT_TRUE(c.effect(*this)) << (two ? "two players" : "one player");
        EXPECT_FALSE(shown(c.button)) << "used once";
        EXPECT_EQ(store->getInt(c.key), 0);
        EXPECT_TRUE(world.findComponent<hf::UIPlayMode>()->isBooster) << "costs the second star";
    }
}

LevelBooster& as(LevelScene& s) {
    // The case functions take the base fixture, since LevelBooster is declared after BoosterCase.
    // The cast holds because the booster test, which passes itself, is their only caller.
    return static_cast<LevelBooster&>(s);
}

// The effect is read from the match's flags where there is one. Health has to be measured instead:
// it is set to 40 beforehand and must reach at least 88 within two frames of the press.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LevelBooster,
    ::testing::Values(
        BoosterCase{"Shield", "Booster1Button", hf::keys::kShield, true, nullptr,
                    [](LevelScene& s) {
                        return hf::match().boosters.shieldActive &&
                               as(s).scene().findWithTag(hf::tags::kShield) != nullptr;
                    }},
        BoosterCase{"Power", "Booster2Button", hf::keys::kPower, true, nullptr,
                    [](LevelScene&) {
                        // This booster has to switch on both effects, which the force and speed
                        // boosters switch on singly.
                        return hf::match().boosters.forceActive && hf::match().boosters.speedActive;
                    }},
        BoosterCase{"Force", "Booster3Button", hf::keys::kForce, true, nullptr,
                    [](LevelScene&) { return hf::match().boosters.forceActive; }},
        BoosterCase{"Health", "Booster4Button", hf::keys::kHealth, false,
                    [](LevelScene& s) { as(s).player()->iHealth = 40; },
                    [](LevelScene& s) { return as(s).player()->iHealth >= 88; }},
        BoosterCase{"Invulnerability", "Booster5Button", hf::keys::kInvulnerability, false, nullptr,
                    [](LevelScene&) { return hf::match().boosters.InvulnerabilityActive; }},
        BoosterCase{"Speed", "SpeedBoosterButton", hf::keys::kSpeed, false, nullptr,
                    [](LevelScene&) { return hf::match().boosters.speedActive; }},
        BoosterCase{"DeathBlow", "DeadBoosterButton", hf::keys::kDead, true, nullptr,
                    [](LevelScene& s) {
                        auto enemies = as(s).living();
                        // Level 1 has a single opponent, so one survivor means the blow did not
                        // kill it, and its health must be down to 50 or less.
                        return enemies.size() == 1 && enemies[0]->Health <= 50;
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content
