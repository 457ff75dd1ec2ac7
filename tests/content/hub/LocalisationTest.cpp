// Every text a player can see, in the scenes of the game so far, is in the player's language.
#include <gtest/gtest.h>

#include <set>

#include "HubFixture.hpp"
#include "engine/Handlers.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "game/services/AdController.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"

namespace content::test {
namespace {

namespace keys = hf::keys;

bool hasCyrillic(const std::string& s) {
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        auto b = uint8_t(s[i]);
        if (b == 0xD0 || b == 0xD1) return true;  // U+0400..U+047F
    }
    return false;
}

bool hasLatinLetter(const std::string& s) {
    for (char c : s)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return false;
}

// The players' names, the player's own and the opponents', are written in whatever alphabet
// their owners chose; the online duel's marks over the heads carry them too.
bool playerName(const eng::GameObject& o) {
    for (const char* label :
         {"Name1", "Name2", "OpponentName", "Winer", "SideLabelP1", "SideLabelP2"})
        if (o.name() == label) return true;
    return o.name().find("Name") != std::string::npos && o.name() != "LanguageName";
}

// The controls page's bindings show the keys' and pad buttons' own names ("W", "LB"), printed on
// the keyboard and the pad in every language.
bool bindingLabel(const eng::GameObject& o) {
    return o.name().rfind("Binding", 0) == 0;
}

bool underKeyboard(const eng::GameObject* o) {
    for (; o; o = o->parent())
        if (o->name() == "OnScreenKeyboard") return true;
    return false;
}

// Texts that are the same in every language: the game's and the advertised products' names, and
// every language under its own name.
const std::set<std::string> kEverywhere = {
    "HINGEFIGHT", "P1",      "P2",         "OK",          "Русский",      "English", "Deutsch",
    "Français",   "Español", "Sky Garden", "Turbo Snail", "Cookie Tower", "VS"};

// Key names and the players' marks read the same in every language.
std::string withoutMarks(std::string s) {
    for (const char* mark : {"WASD", "W A S D", "Esc", "P1", "P2", "VS", "HINGEFIGHT"})
        for (size_t at = s.find(mark); at != std::string::npos; at = s.find(mark))
            s.erase(at, std::string_view(mark).size());
    return s;
}

class Localisation : public Hub {
  protected:
    // Every text of the world as it stands, also on hidden objects.
    std::vector<const eng::Text*> texts() const {
        std::vector<const eng::Text*> out;
        for (const eng::GameObject* o : world.objects())
            if (!o->destroyPending())
                if (auto* t = o->getComponent<eng::Text>(); t && !t->text.empty()) out.push_back(t);
        return out;
    }
    void expectAllIn(int language, const std::string& where) {
        for (const eng::Text* t : texts()) {
            const std::string& s = t->text;
            const std::string& name = t->gameObject().name();
            if (underKeyboard(&t->gameObject()) || playerName(t->gameObject()) ||
                bindingLabel(t->gameObject()) || kEverywhere.contains(s))
                continue;
            if (language == 1)
                EXPECT_FALSE(hasCyrillic(s)) << where << ": " << name << " shows \"" << s << "\"";
            else
                EXPECT_FALSE(hasLatinLetter(withoutMarks(s)))
                    << where << ": " << name << " shows \"" << s << "\"";
        }
    }
};

TEST_F(Localisation, NoSceneShowsAWordOfAnotherLanguage) {
    withAds();
    for (int language : {0, 1}) {
        store->setInt(keys::kLanguage, language);
        for (const char* scene :
             {"Menu", "LevelSelect", "LVL_1", "Multiplayer", "2PMode", "FighterSandbox",
              "ArenaGallery", "EngineSandbox", "Splash", "GDPR", "TaveloDemo"}) {
            if (!world.hasScene(scene)) continue;  // a mode still to come
            // The promoted app's page would ask its server; its texts are there without it.
            network->set(std::string_view(scene) == "TaveloDemo"
                             ? plat::device::Reachability::NotReachable
                             : plat::device::Reachability::ViaLocalAreaNetwork);
            SCOPED_TRACE(std::string(scene) + " in language " + std::to_string(language));
            world.loadSceneNow(scene);
            frames(2);
            // The duel's result lines are written when a fighter falls.
            hf::match().online.Win = true;
            frames(1);
            expectAllIn(language, scene);
        }
        // An ad, with the words the game gives it.
        world.loadSceneNow("Menu");
        seconds(2);
        ASSERT_TRUE(hf::AdController::Instance()->rewardedVideoReady());
        hf::AdController::Instance()->ShowRewardBasedVideo();
        frames(2);
        ASSERT_NE(world.find("AdOverlay"), nullptr);
        expectAllIn(language, "the ad");
        seconds(6);
        expectAllIn(language, "the ad once watched");
        ASSERT_TRUE(click("AdCloseButton"));
        frames(2);
    }
}

TEST_F(Localisation, TheTitlePageAndTheHubShareOneTagline) {
    store->setInt(keys::kFCoin, 1);
    auto subtitle = [this](const char* scene, const char* canvas) {
        world.loadSceneNow(scene);
        eng::GameObject* line = world.find(canvas)->findDescendant("Subtitle");
        return line ? line->getComponent<eng::Text>()->text : std::string("(none)");
    };
    for (int language : {0, 1, 3}) {
        store->setInt(keys::kLanguage, language);
        EXPECT_EQ(subtitle("Splash", "SplashCanvas"), subtitle("Menu", "Canvas")) << language;
    }
}

TEST_F(Localisation, ALanguageChangeReachesEveryTextOfTheHubWithinOnePhysicsStep) {
    store->setInt(keys::kFCoin, 1);
    openHub();
    frames(3);
    ASSERT_TRUE(eng::Handlers::invoke("MainMenuController.OpenSettings", world));
    frames(3);
    ASSERT_TRUE(eng::Handlers::invoke("MainMenuController.SetLanguagePlus", world));
    world.runFrame(eng::Time::kFixedDeltaTime);  // exactly one physics step
    int checked = 0;
    for (hf::TextLanguage* t : world.findComponents<hf::TextLanguage>()) {
        if (!t->isStarted()) continue;  // hidden since the scene began: it reads on its start
        ++checked;
        EXPECT_EQ(t->CurrentL, 1) << t->gameObject().name();
        EXPECT_EQ(t->text->text, t->EngText) << t->gameObject().name();
    }
    EXPECT_GT(checked, 15);
    EXPECT_EQ(world.find("LanguageName")->getComponent<eng::Text>()->text, "English");
}

}  // namespace
}  // namespace content::test
