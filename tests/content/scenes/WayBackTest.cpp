// Every screen of the game, as a player reaches it, has a way back that shows, and Back (Escape,
// the phone's back key) leaves it: no page is a trap. Each screen names its way back; every
// scene of the game has its screens here, so a new scene must say how it is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../hub/HubFixture.hpp"
#include "engine/Handlers.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/modes/online/MPModeUI.hpp"
#include "game/state/StoreKeys.hpp"

namespace content::test {
namespace {

// A screen: the scene it is in, the steps that reach it from the scene's start ("click NAME",
// "call Component.Handler", "seconds S"), and the control that is its way back.
struct Screen {
    std::string scene;
    std::vector<std::string> steps;
    std::string back;
};

std::vector<Screen> screens() {
    std::vector<Screen> out = {
        {"Splash", {"seconds 3.2"}, "BackButton"},  // the consent question
        {"GDPR", {}, "BackButton"},
        {"GDPR", {"click YesButton"}, "CloseButton"},
        {"Menu", {}, "ExitButton"},
        {"Menu", {"click PlayButton"}, "PlayBackButton"},
        {"Menu", {"click PlayButton", "click SoloTile"}, "PanelMenu1PBack"},
        {"Menu", {"click PlayButton", "click DuoTile"}, "BackMenuButton"},
        {"Menu", {"click PlayButton", "click DuoTile", "click StartGameButton"}, "PanelMenu2PBack"},
        {"Menu",
         {"click PlayButton", "click DuoTile", "click StartGameButton", "click FriendButton"},
         "FriendBackButton"},
        {"Menu", {"click PlayButton", "click CampaignTile"}, "CloseLevelsButton"},
        {"Menu", {"click ShopButton"}, "ShopBackButton"},
        {"Menu", {"click ShopButton", "click WeaponTab"}, "ShopBackButton"},
        {"Menu", {"click ShopButton", "click BoostersTab"}, "ShopBackButton"},
        {"Menu", {"click CoinsButton"}, "CloseDonateButton"},
        {"Menu", {"click SettingsButton"}, "SettingsBackButton"},
        {"Menu", {"click SettingsButton", "click ControlsButton"}, "ControlsBackButton"},
        {"Menu", {"click ExitButton"}, "ExitNoButton"},
        {"Menu", {"click LanguageButton"}, "CloseLanguageButton"},
        {"LevelSelect", {}, "BackButton"},
        {"LevelSelect", {"click Set1Button"}, "ChaptersButton"},
        {"LVL_1", {"click CloseToStart1Button"}, "InfoCloseToLVLButton"},
        {"LVL_1",
         {"click CloseToStart1Button", "click CloseToStart2Button", "seconds 5"},
         "PauseButton"},
        {"LVL_1",
         {"click CloseToStart1Button", "click CloseToStart2Button", "seconds 5",
          "click PauseButton"},
         "BackToMenuButton"},
        {"CampaignEnd", {}, "ContinueButton"},
        {"ZombieMode", {}, "BackToMenuButton"},
        {"ZombieMode", {"click HowToPlayButton"}, "InfoBackButton"},
        {"ZombieMode", {"click CloseToStart1Button", "seconds 5"}, "PauseButton"},
        {"2PModeZombie", {}, "BackToMenuButton"},
        {"2PModeZombie", {"click CloseToStartButton", "seconds 5"}, "PauseButton"},
        {"DeffenceMode", {}, "StartBackToMenuButton"},
        {"DeffenceMode", {"click CloseToStart1Button", "seconds 5"}, "PauseButton"},
        {"GMMode", {}, "StartBackToMenuButton"},
        {"GMMode", {"click CloseToStart1Button"}, "InfoBackToMenuButton"},
        {"2PMode", {}, "StartBackToMenuButton"},
        {"2PMode", {"click CloseToStartButton", "seconds 5"}, "PauseButton"},
        {"FriendDuel", {}, "BackToMenuEndButton"},  // reached with no friend: the end says so
        {"Multiplayer", {}, "ReadyLeaveButton"},
        {"Multiplayer", {"click ReadyButton", "seconds 5"}, "PauseButton"},
        {"FighterSandbox", {}, "BackButton"},
        {"ArenaGallery", {}, "BackButton"},
        {"EngineSandbox", {}, "BackButton"},
    };
    // Every level's first screen: one builder makes them all, from each level's row.
    for (int level = 1; level <= 50; ++level)
        out.push_back({"LVL_" + std::to_string(level), {}, "CloseToLVLButton"});
    return out;
}

// The promoted app's page is never shown without a promotion, which needs a server of the
// test's own: PromotionTest presses its ways back.
const std::set<std::string> kCoveredElsewhere = {"TaveloDemo"};

class WayBack : public Hub {
  protected:
    void SetUp() override {
        Hub::SetUp();
        store->setInt(hf::keys::kFCoin, 1);  // the first run's overlays have a test of their own
        store->setInt(hf::keys::kTheDay, kToday.day);
        store->setInt(hf::keys::kTheDate, kToday.number());
    }

    // What a screen shows, as far as a player tells its screens apart: the scene and the
    // buttons that show.
    std::string signature() const {
        std::vector<std::string> buttons;
        for (const eng::UINode& n : eng::layoutUI(world, {1280, 720}))
            if (auto* b = n.object->getComponent<eng::Button>(); b && b->enabled())
                buttons.push_back(n.object->name());
        std::sort(buttons.begin(), buttons.end());
        std::string out = world.activeScene() + ":";
        for (const std::string& b : buttons) out += " " + b;
        return out;
    }

    void reach(const Screen& s) {
        world.loadSceneNow(s.scene);
        // The online duel's opponent, drawn as the scene is made, is ready at once and never
        // leaves.
        if (auto* online = world.findComponent<hf::MPModeUI>()) {
            online->TimeToDisInt = 29;
            online->r1 = 9;
        }
        frames(3);
        for (const std::string& step : s.steps) {
            std::istringstream words(step);
            std::string verb, what;
            words >> verb >> what;
            if (verb == "click") {
                std::string why;
                ASSERT_TRUE(eng::clickButton(world, what, &why)) << step << ": " << why;
                frames(2);
            } else if (verb == "seconds") {
                seconds(std::stof(what));
            }
        }
    }

    // Waits out a fader or a panel's switch; true once the screen differs from `before`.
    bool leaves(const std::string& before) {
        for (int frame = 0; frame < 300; ++frame) {
            frames(1);
            if (signature() != before) return true;
        }
        return false;
    }
};

TEST_F(WayBack, EveryScreenShowsItsWayBackAndEscapeLeavesIt) {
    std::set<std::string> scenesSeen;
    for (const Screen& s : screens()) {
        std::string where = s.scene;
        for (const std::string& step : s.steps) where += " > " + step;
        SCOPED_TRACE(where);
        scenesSeen.insert(s.scene);

        reach(s);
        const std::string shown = signature();
        EXPECT_NE(shown.find(" " + s.back), std::string::npos)
            << "no " << s.back << " shows: " << shown;
        input.pressKey(eng::Key::Escape);
        EXPECT_TRUE(leaves(shown)) << "Escape keeps " << shown;

        reach(s);
        std::string why;
        if (!eng::clickButton(world, s.back, &why)) {
            ADD_FAILURE() << why;
            continue;
        }
        EXPECT_TRUE(leaves(shown)) << s.back << " keeps " << shown;
    }
    for (const std::string& scene : world.sceneNames())
        EXPECT_TRUE(scenesSeen.contains(scene) || kCoveredElsewhere.contains(scene))
            << scene << " has no screen here: name its way back";
}

}  // namespace
}  // namespace content::test
