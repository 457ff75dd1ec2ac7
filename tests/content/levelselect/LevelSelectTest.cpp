/*
 * Opens the level select scene on a store filled with chosen progress keys and checks what a
 * player can see and press. Each test calls open() first, which writes the keys, loads the scene
 * and finds the LevelSelect that the fixture's helpers read. Clicks go through the UI automation,
 * and time moves only when a test asks for a frame or some seconds. Where a click should lead is
 * read from the match state's transition, before the fader has changed the scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "../scenes/SceneFixture.hpp"
#include "content/levels/LevelTable.hpp"
#include "content/levels/Levels.hpp"
#include "content/scenes/LevelArt.hpp"
#include "engine/DataFile.hpp"
#include "engine/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIAutomation.hpp"
#include "game/campaign/ButtonLavelSel.hpp"
#include "game/campaign/ButtonLevelSet.hpp"
#include "game/campaign/LevelSelect.hpp"
#include "game/frontend/Translations.hpp"
#include "game/state/MatchState.hpp"

namespace content {
namespace {

class LevelSelectScene : public test::GameScene {
  protected:
    LevelSelectScene() : GameScene(3) {}

    // The keys must be stored before the scene is loaded, because the buttons work out their locks
    // and stars from them when they start. The frame after the load gives the active ones that
    // start.
    void open(const std::map<std::string, int>& stored = {}) {
        for (const auto& [key, value] : stored) store->setInt(key, value);
        ASSERT_TRUE(world.loadSceneNow(std::string(kLevelSelectScene)));
        frame();
        select = world.findComponent<hf::LevelSelect>();
        ASSERT_NE(select, nullptr);
    }
    // Looks under the chooser first, then under each set's panel, and takes the first match. Going
    // through the panels' own roots also finds buttons on panels that aren't shown.
    eng::GameObject& object(const std::string& name) {
        eng::GameObject* o = nullptr;
        for (eng::GameObject* root : {select->MainBTN.get()})
            if (root && !o) o = root->findDescendant(name);
        for (auto& panel : select->Sets)
            if (panel && !o) o = panel->findDescendant(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    // Shows a set's panel whatever its lock says, so that its buttons start and can be read.
    void startButtonsOf(int set) {
        select->Sets[size_t(set - 1)]->setActive(true);
        frame();
    }
    hf::ButtonLavelSel& level(int set, int n) {
        return *object("Set" + std::to_string(set) + "Level" + std::to_string(n))
                    .getComponent<hf::ButtonLavelSel>();
    }
    // Counts the places that carry the star picture, each comparison adding 0 or 1. It doesn't
    // check which of the three places they are.
    int starsShown(int set, int n) {
        hf::ButtonLavelSel& b = level(set, n);
        int shown = 0;
        for (auto* place : {b.S1.get(), b.S2.get(), b.S3.get()})
            shown += place && place->texture == levelart::star();
        return shown;
    }
    bool lockShown(int set, int n) { return level(set, n).LuckBTN->activeSelf(); }
    bool setOpen(int set) {
        return object("Set" + std::to_string(set) + "Button")
            .getComponent<hf::ButtonLevelSet>()
            ->onLoad;
    }

    // Null until open() has run, so the helpers above can't be used before it.
    hf::LevelSelect* select = nullptr;
};

TEST_F(LevelSelectScene, OpensOnTheChooserWithFiveSetsAndFiftyLevels) {
    open();
    EXPECT_TRUE(select->MainBTN->activeSelf());
    EXPECT_EQ(select->shownSet(), 0);
    for (int set = 1; set <= 5; ++set) {
        for (int n = 1; n <= 10; ++n) {
            hf::ButtonLavelSel& b = level(set, n);
            EXPECT_EQ(b.mySet, set);
            EXPECT_EQ(b.myLevel, n);
            // Scenes are numbered through the whole campaign: set 3, level 4 is (3 - 1) * 10 + 4,
            // so LVL_24.
            EXPECT_EQ(b.Loadlevel, "LVL_" + std::to_string((set - 1) * 10 + n));
        }
    }
}

// Which set buttons and level buttons a store opens, with the stars each level shows.
struct UnlockCase {
    const char* name;
    // A star key is the set followed by the level: "14" holds the stars of set 1, level 4, and
    // "110" those of set 1, level 10. Keys such as "4" only say that a level was passed.
    std::map<std::string, int> stored;
    std::set<int> openSets;
    int set;                        // the set whose buttons are read
    std::set<int> openLevels;       // ... the levels open in it
    std::map<int, int> stars;       // level -> stars shown, where any
    std::set<int> unlockedLooking;  // levels with no lock shown (open or with stars)
};

void PrintTo(const UnlockCase& c, std::ostream* os) {
    *os << c.name;
}

class Unlock : public LevelSelectScene, public ::testing::WithParamInterface<UnlockCase> {};

// The set buttons are on the chooser and have started with the scene, so they are read first. The
// level buttons have to wait until their panel has been made active for a frame.
TEST_P(Unlock, StoredKeysOpenTheirSetsAndLevels) {
    const UnlockCase& c = GetParam();
    open(c.stored);
    for (int set = 1; set <= 5; ++set)
        EXPECT_EQ(setOpen(set), c.openSets.count(set) == 1) << "set " << set;
    startButtonsOf(c.set);
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        EXPECT_EQ(level(c.set, n).onLoad, c.openLevels.count(n) == 1);
        // A level not listed in the case must show no stars. The count() guards at(), which throws
        // on a missing key.
        EXPECT_EQ(starsShown(c.set, n), c.stars.count(n) ? c.stars.at(n) : 0);
        EXPECT_EQ(lockShown(c.set, n), c.unlockedLooking.count(n) == 0);
    }
}

// LevelFourWonInSetTwo shows the three rules apart. "110" opens set 2. "24" gives level 4 one
// star, which hides its lock, and opens level 5. Level 4 itself isn't open, since nothing is
// stored for level 3.
INSTANTIATE_TEST_SUITE_P(
    Stores, Unlock,
    ::testing::Values(
        UnlockCase{"FreshInstall", {}, {1}, 1, {1}, {}, {1}},
        UnlockCase{"LevelTenOfSetOneOpensSetTwo", {{"110", 1}, {"10", 1}}, {1, 2}, 2, {1}, {}, {1}},
        UnlockCase{
            "TwoStarsShowWithNoLock", {{"1", 1}, {"11", 2}}, {1}, 1, {1, 2}, {{1, 2}}, {1, 2}},
        // The shared level-passed key "4" no longer opens level 5 of every set: only the star key
        // of the same set's level 4 does.
        UnlockCase{
            "LevelFourWonInSetOneOnly", {{"4", 1}, {"14", 3}, {"110", 2}}, {1, 2}, 2, {1}, {}, {1}},
        UnlockCase{"LevelFourWonInSetTwo",
                   {{"4", 1}, {"24", 1}, {"110", 1}},
                   {1, 2},
                   2,
                   {1, 5},
                   {{4, 1}},
                   {1, 4, 5}},
        // Stars hide the lock, but only the level before opens a level.
        UnlockCase{"StarsWithoutTheLevelBefore", {{"17", 3}}, {1}, 1, {1, 8}, {{7, 3}}, {1, 7, 8}},
        UnlockCase{"EverySetOpen",
                   {{"110", 1}, {"210", 1}, {"310", 3}, {"410", 2}},
                   {1, 2, 3, 4, 5},
                   5,
                   {1},
                   {},
                   {1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelSelectScene, ALockedLevelLeavesTheFaderUntouchedAndAnOpenOneFadesIntoIt) {
    open();
    select->OpenSet1();
    // The panel's buttons start in this frame. Before it they wouldn't know whether they are open.
    frame();
    // The click does find a button, as a locked level keeps its own. What it must not do is set
    // the transition.
    ASSERT_TRUE(eng::clickButton(world, "Set1Level2"));
    EXPECT_TRUE(hf::match().transition.loadScene.empty());
    EXPECT_FALSE(hf::match().transition.startTimer);
    // Long enough for a load that had begun anyway to show itself as a changed scene.
    seconds(3);
    EXPECT_EQ(world.activeScene(), kLevelSelectScene);

    ASSERT_TRUE(eng::clickButton(world, "Set1Level1"));
    EXPECT_EQ(hf::match().transition.loadScene, "LVL_1");
    EXPECT_TRUE(hf::match().transition.startTimer);
    // The caption is read on the way, 1.5 seconds after the click, and the scene 2 seconds later,
    // when the fade must have ended in the level.
    seconds(1.5f);
    EXPECT_EQ(world.find("FaderCaption")->getComponent<eng::Text>()->text,
              "Загрузка… Глава 1 · Уровень 1");
    seconds(2);
    EXPECT_EQ(world.activeScene(), "LVL_1");
}

// Level 5 of set 1 refused at load (a bad prize in its row): its place shows it unavailable and
// does nothing, and level 6 opens with the win of level 4, as the way on from level 4 leads there.
TEST_F(LevelSelectScene, ALevelRefusedAtLoadShowsUnavailableAndTheNextOpensAfterTheOneBefore) {
    namespace fs = std::filesystem;
    // Starts from the shipped file, so that every level but the fifth is the real one.
    eng::DataFileText shipped = eng::readDataFile(LevelTable::defaultFile());
    ASSERT_TRUE(shipped) << shipped.error;
    nlohmann::json levels = nlohmann::json::parse(shipped.text);
    for (nlohmann::json& row : levels["levels"])
        if (row["scene"] == 5) row["prize"] = -1;
    // The process number in the name keeps test programs running at the same time from overwriting
    // each other's file.
    const fs::path file = fs::temp_directory_path() / ("hf-hole-" + std::to_string(::getpid()));
    std::ofstream(file) << levels.dump();
    registerLevelScenes(world, file);
    fs::remove(file);
    // Registers the shipped levels again when the test ends, also when a failed ASSERT returns
    // early. Being local, it runs while the fixture's world still exists.
    struct Restore {
        eng::World& world;
        ~Restore() { registerLevelScenes(world); }
    } restore{world};

    // Only level 4 has stars. Level 6 must take them as its key because level 5 isn't there, and
    // level 7 stays shut as level 6 has none.
    open({{"14", 2}});
    startButtonsOf(1);
    // Fetched with object() and not level(), which would follow the missing ButtonLavelSel.
    eng::GameObject& hole = object("Set1Level5");
    EXPECT_EQ(hole.getComponent<hf::ButtonLavelSel>(), nullptr);
    eng::GameObject* said = hole.findDescendant("Unavailable");
    ASSERT_NE(said, nullptr);
    EXPECT_TRUE(said->activeInHierarchy());
    EXPECT_EQ(said->getComponent<eng::Text>()->text, hf::tr("levelselect.unavailable", 0));
    EXPECT_TRUE(level(1, 6).onLoad) << "opened by level 4's win";
    EXPECT_FALSE(lockShown(1, 6));
    EXPECT_FALSE(level(1, 7).onLoad);
    EXPECT_FALSE(eng::clickButton(world, "Set1Level5")) << "no button to press";
    EXPECT_TRUE(hf::match().transition.loadScene.empty()) << "the missing level loads nothing";
}

TEST_F(LevelSelectScene, ALockedSetStaysShutAndBackStepsOutOfAPanel) {
    open();
    // Called directly, without a click, so the lock has to hold in OpenSet3 itself.
    select->OpenSet3();
    frame();
    EXPECT_EQ(select->shownSet(), 0) << "set 3 is locked";
    EXPECT_TRUE(select->MainBTN->activeSelf());
    ASSERT_TRUE(eng::clickButton(world, "Set1Button"));
    frame();
    EXPECT_EQ(select->shownSet(), 1);
    EXPECT_FALSE(select->MainBTN->activeSelf());
    input.pressKey(eng::Key::Escape);
    frame();
    EXPECT_EQ(select->shownSet(), 0);
    EXPECT_TRUE(select->MainBTN->activeSelf());
}

// Until the game has its hub the back control only says so; once there is one it fades there.
TEST_F(LevelSelectScene, BackGoesToTheMenuThroughTheFaderWhenThereIsOne) {
    open();
    // Drops what opening the scene logged, so the search below finds only what the click wrote.
    eng::Log::takeSinceMark();
    select->backScene = "NoSuchMenu";
    ASSERT_TRUE(eng::clickButton(world, "BackButton"));
    EXPECT_FALSE(hf::match().transition.startTimer);
    bool logged = false;
    for (const auto& line : eng::Log::takeSinceMark())
        logged = logged || line.find("no scene 'NoSuchMenu'") != std::string::npos;
    EXPECT_TRUE(logged);

    select->backScene = "Menu";
    ASSERT_TRUE(eng::clickButton(world, "BackButton"));
    EXPECT_EQ(hf::match().transition.loadScene, "Menu");
    seconds(3.5f);
    EXPECT_EQ(world.activeScene(), "Menu");
}

// The buttons fit the screen and keep their size, on the reference screen, a phone held sideways
// and an old tablet: inside the view, apart, and each at least a fifth of the screen's shorter
// side across (a thumb's width on a phone).
TEST_F(LevelSelectScene, ReadsOnWideAndSquareScreens) {
    // Ten levels won in set 1 are needed for the third view: without the key OpenSet2 would leave
    // the panel shut.
    open({{"110", 1}});
    for (eng::Vec2 view : {eng::Vec2{1280, 720}, eng::Vec2{2400, 1080}, eng::Vec2{1024, 768}}) {
        SCOPED_TRACE(std::to_string(int(view.x)) + "x" + std::to_string(int(view.y)));
        for (int shown = 0; shown <= 2; ++shown) {
            if (shown == 0) select->RefSet();
            if (shown == 1) select->OpenSet1();
            if (shown == 2) select->OpenSet2();
            frame();
            std::vector<eng::Rect> buttons;
            for (const eng::UINode& n : eng::layoutUI(world, view)) {
                const std::string& name = n.object->name();
                // Keeps the set buttons and level buttons, whose names begin with "Set", and
                // passes over BackButton and nodes that aren't buttons.
                if (name.rfind("Set", 0) != 0 || !n.object->getComponent<eng::Button>()) continue;
                const eng::Rect& r = n.rect;
                EXPECT_GE(r.x, 0) << name;
                EXPECT_GE(r.y, 0) << name;
                EXPECT_LE(r.x + r.w, view.x) << name;
                EXPECT_LE(r.y + r.h, view.y) << name;
                // The shorter side decides: 720 asks for 144, 1080 for 216 and 768 for 153.6.
                EXPECT_GE(std::min(r.w, r.h), std::min(view.x, view.y) / 5) << name;
                // Each button is compared with those before it, so every pair is tested once. The
                // comparisons are strict, so buttons that only touch don't count as overlapping.
                for (const eng::Rect& other : buttons)
                    EXPECT_FALSE(r.x < other.x + other.w && other.x < r.x + r.w &&
                                 r.y < other.y + other.h && other.y < r.y + r.h)
                        << name << " overlaps another button";
                buttons.push_back(r);
            }
            // Without this count the checks above would also pass on a screen that showed no
            // buttons.
            EXPECT_EQ(buttons.size(), shown == 0 ? 5u : 10u);
        }
    }
}

}  // namespace
}  // namespace content
