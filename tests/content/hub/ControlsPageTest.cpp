// The settings' controls page: rebinding with the next key, refusing a key another action has,
// storing every change, and going back to the defaults.
#include <SDL.h>
#include <gtest/gtest.h>

#include "HubFixture.hpp"
#include "engine/Handlers.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/ControlsMenu.hpp"
#include "game/frontend/Translations.hpp"
#include "game/state/StoreKeys.hpp"

namespace content::test {
namespace {

namespace keys = hf::keys;
using eng::Action;

// Starts each test with the controls page already open, reached from the menu through the
// settings.
class ControlsPage : public Hub {
  protected:
    void SetUp() override {
        Hub::SetUp();
        store->setInt(keys::kFCoin, 1);
        // Language 1 is English, and the tests compare the page's messages word for word. It is
        // stored before the hub opens so that the page is built with it.
        store->setInt(keys::kLanguage, 1);
        openHub();
        frame();
        ASSERT_TRUE(eng::Handlers::invoke("MainMenuController.OpenSettings", world));
        frame();
        ASSERT_TRUE(click("ControlsButton"));
        frame();
    }
    // The frame runs while the key is down, so the page sees a held key. The release reuses the
    // same event, keeping its scancode, and is handed over without a frame of its own.
    void press(SDL_Scancode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = code;
        input.handleEvent(e);
        frame();
        e.type = SDL_KEYUP;
        input.handleEvent(e);
    }
    // The object must exist and carry a Text; neither pointer is checked.
    std::string textOf(std::string_view name) const {
        return world.find(name)->getComponent<eng::Text>()->text;
    }
    // Players count from 0 here but from 1 in object names and stored text: key(0, ...) belongs to
    // BindingKey1 and P1.
    int key(int player, Action a) const { return input.controls().binding(player, a).key; }
};

TEST_F(ControlsPage, APressedKeyIsBoundAndStoredAndATakenOneRefusedWithWhoHasIt) {
    EXPECT_TRUE(shown("PanelControls"));
    EXPECT_FALSE(shown("PanelSettings"));
    EXPECT_EQ(textOf("BindingKey1LeftLabel"), "A");
    EXPECT_EQ(textOf("BindingKey2UpLabel"), "↑");

    ASSERT_TRUE(click("BindingKey1Left"));
    frame();
    EXPECT_EQ(textOf("ControlsMessage"), "Press the new key (Esc cancels)");
    press(SDL_SCANCODE_J);
    EXPECT_EQ(key(0, Action::Left), SDL_SCANCODE_J);
    EXPECT_EQ(textOf("BindingKey1LeftLabel"), "J");
    EXPECT_NE(store->getString(keys::kControls).find("P1.Left=J|dpleft"), std::string::npos);

    // Player two's arrow for player one's right: refused, named, nothing changed or stored, and
    // the row still waits; the next free key is taken.
    std::string before = store->getString(keys::kControls);
    ASSERT_TRUE(click("BindingKey1Right"));
    frame();
    press(SDL_SCANCODE_LEFT);
    EXPECT_EQ(key(0, Action::Right), SDL_SCANCODE_D);
    EXPECT_EQ(textOf("ControlsMessage"), "That key already steers player 2: Left");
    EXPECT_EQ(textOf("BindingKey1RightLabel"), "…");
    EXPECT_TRUE(world.findComponent<hf::ControlsMenu>()->listening());
    EXPECT_EQ(store->getString(keys::kControls), before);
    frames(3);
    EXPECT_EQ(textOf("ControlsMessage"), "That key already steers player 2: Left")
        << "the message stays while the row waits";
    press(SDL_SCANCODE_L);
    EXPECT_EQ(key(0, Action::Right), SDL_SCANCODE_L);
    EXPECT_EQ(textOf("BindingKey1RightLabel"), "L");
    EXPECT_FALSE(world.findComponent<hf::ControlsMenu>()->listening());

    // Escape gives up waiting and binds nothing; it does nothing more, such as asking to quit.
    ASSERT_TRUE(click("BindingKey2Down"));
    frame();
    press(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(key(1, Action::Down), SDL_SCANCODE_DOWN);
    EXPECT_FALSE(world.findComponent<hf::ControlsMenu>()->listening());
    EXPECT_EQ(textOf("ControlsMessage"), "Press a key or button to change it");
    EXPECT_TRUE(shown("PanelControls"));
    EXPECT_FALSE(shown("PanelExit"));

    // The stored bindings are what the next run starts with.
    input.controls().reset();
    hf::applyStoredControls(world);
    EXPECT_EQ(key(0, Action::Left), SDL_SCANCODE_J);
    EXPECT_EQ(key(0, Action::Right), SDL_SCANCODE_L);

    ASSERT_TRUE(click("ControlsResetButton"));
    frame();
    EXPECT_EQ(key(0, Action::Left), SDL_SCANCODE_A);
    EXPECT_EQ(textOf("BindingKey1LeftLabel"), "A");
    EXPECT_EQ(textOf("ControlsMessage"), "Default controls restored");
    EXPECT_EQ(store->getString(keys::kControls), eng::Controls{}.save());

    ASSERT_TRUE(click("ControlsBackButton"));
    frame();
    EXPECT_FALSE(shown("PanelControls"));
    EXPECT_TRUE(shown("PanelSettings"));
}

// The texts that tell how to steer name the keys the controls page shows, in every language,
// and follow a rebinding.
TEST_F(ControlsPage, TheTextsThatTellHowToSteerNameTheBoundKeys) {
    EXPECT_EQ(hf::steeringKeys(world, 0), "WASD");
    EXPECT_EQ(hf::steeringKeys(world, 1), "↑←↓→");
    auto duelLine = [this](int language) {
        store->setInt(keys::kLanguage, language);
        world.loadSceneNow("2PMode");
        frame();
        return world.find("Controls")->getComponent<eng::Text>()->text;
    };
    EXPECT_EQ(duelLine(3), "WASD, joystick gauche ou première manette");
    ASSERT_FALSE(input.controls().bindKey(0, Action::Up, SDL_SCANCODE_I));
    ASSERT_FALSE(input.controls().bindKey(0, Action::Left, SDL_SCANCODE_SPACE));
    EXPECT_EQ(hf::steeringKeys(world, 0), "I Space S D") << "a long name takes gaps";
    EXPECT_EQ(duelLine(1), "I Space S D, the left joystick or the first gamepad");
}

// Two objects show the toggle's state: FlashesButtonB while the stored value is 0, FlashesButtonA
// once it is 1. Two clicks lead back to 0.
TEST_F(ControlsPage, TheShakeAndFlashesSettingIsStoredByItsToggle) {
    EXPECT_TRUE(shown("FlashesButtonB")) << "off by default";
    ASSERT_TRUE(click("FlashesButton"));
    frame();
    EXPECT_EQ(stored(keys::kReduceFlashes), 1);
    EXPECT_TRUE(shown("FlashesButtonA"));
    // Asked through the world, the setting must already agree with the store, without the hub
    // being loaded again.
    EXPECT_TRUE(hf::reduceFlashes(world));
    ASSERT_TRUE(click("FlashesButton"));
    frame();
    EXPECT_EQ(stored(keys::kReduceFlashes), 0);
}

}  // namespace
}  // namespace content::test
