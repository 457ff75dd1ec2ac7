/*
 * Checks the hub's settings page from outside: it presses the real buttons, moves the sliders and
 * types into the name field, then compares what the page shows, what the store holds and what the
 * audio device plays. The fixture attaches an audio device to the world in SetUp, and openSettings
 * brings the page up through the main menu's own handler. Values a test wants in force go into the
 * store before the page or scene is opened, and frames are run before the result is read. Two
 * tests go beyond the page and load the fight scenes, to see that the stored background and
 * joystick side arrive there.
 */
#include <gtest/gtest.h>

#include "HubFixture.hpp"
#include "content/arena/Arena.hpp"
#include "engine/Handlers.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextField.hpp"
#include "game/frontend/FXBTN.hpp"
#include "game/frontend/SettBGBTN.hpp"
#include "game/frontend/SoundSettings.hpp"
#include "game/frontend/Translations.hpp"
#include "game/state/StoreKeys.hpp"

namespace content::test {
namespace {

namespace keys = hf::keys;

class HubSettings : public Hub {
  protected:
    // Opened as the fixture is built, so it exists when SetUp attaches it to the world; the volume
    // and click checks read their results from it.
    std::unique_ptr<eng::AudioDevice> device = eng::AudioDevice::open(true);

    void SetUp() override {
        Hub::SetUp();
        device->attachTo(world);
        store->setInt(keys::kFCoin, 1);
    }
    // Calls the menu handler by its registered name instead of pressing a button. The frame before
    // lets the hub settle and the one after lets the page open. A failed ASSERT leaves only this
    // helper, not the test that called it.
    void openSettings() {
        openHub();
        frame();
        ASSERT_TRUE(eng::Handlers::invoke("MainMenuController.OpenSettings", world));
        frame();
    }
    // The named object must exist and carry a Text, since both lookups are dereferenced directly.
    std::string textOf(std::string_view name) {
        return world.find(name)->getComponent<eng::Text>()->text;
    }
    // Counts the click sounds in the device's snapshot at this moment, not all those since the
    // test began, so the number falls again as sounds end.
    int clicks() const {
        int n = 0;
        for (const auto& v : device->snapshot()) n += v.clip == "ui-click";
        return n;
    }
};

TEST_F(HubSettings, TheBackgroundChooserWrapsBothWaysAndTheFightsShowTheChoice) {
    // 7 has to be the last index: the steps below go 7 to 0 with plus, then 0 to 7 and 7 to 6 with
    // minus. With a number of pictures other than eight, these figures must change too.
    store->setInt(keys::kBGIMG, 7);
    openSettings();
    auto& chooser = *world.findComponent<hf::SettBGBTN>();
    ASSERT_EQ(chooser.BGs.size(), size_t(kBackgroundCount));
    EXPECT_GE(kBackgroundCount, 6);
    // The picture's name in the player's language, not its index.
    EXPECT_EQ(textOf("CountBGText"), hf::tr(arenaNameId(7), store.get()));
    EXPECT_EQ(hf::tr(arenaNameId(7), 1), "Beach");
    ASSERT_TRUE(click("BackgroundPlusButton"));
    EXPECT_EQ(stored(keys::kBGIMG), 0) << "on from the last picture";
    EXPECT_EQ(world.find("SBG")->getComponent<eng::Image>()->texture, arenaBackdrop(0));
    ASSERT_TRUE(click("BackgroundMinusButton"));
    EXPECT_EQ(stored(keys::kBGIMG), 7) << "back from the first";
    ASSERT_TRUE(click("BackgroundMinusButton"));
    EXPECT_EQ(stored(keys::kBGIMG), 6);
    EXPECT_EQ(textOf("CountBGText"), hf::tr(arenaNameId(6), store.get()));

    struct Case {
        int stored;
        // An index outside the list falls back to picture 0. It is neither clamped nor wrapped: 99
        // does not show the last picture, and -4 does not count back from the end.
        int shown;
    } cases[] = {{6, 6}, {3, 3}, {0, 0}, {99, 0}, {-4, 0}};
    // The campaign's levels stand in their chapter's own world; the other fights take the choice.
    for (const char* scene : {"Multiplayer", "FighterSandbox", "ArenaGallery", "Menu"})
        for (Case c : cases) {
            SCOPED_TRACE(std::string(scene) + " with " + std::to_string(c.stored));
            store->setInt(keys::kBGIMG, c.stored);
            world.loadSceneNow(scene);
            frame();
            auto* backdrop = world.find("Background")->getComponent<eng::SpriteRenderer>();
            EXPECT_EQ(backdrop->texture, arenaBackdrop(c.shown));
            EXPECT_EQ(world.find("Floor")->getComponent<eng::SpriteRenderer>()->texture,
                      arenaFloor(c.shown));
        }
}

// Joy 0 must show the stick whose name ends in L and hide the one ending in R, and Joy 1 the
// reverse, so exactly one side shows. The level scene names its stick differently from the other
// fights, hence the pairs.
TEST_F(HubSettings, EveryFightShowsTheJoystickOnTheChosenSide) {
    for (int joy : {0, 1}) {
        store->setInt(keys::kJoy, joy);
        for (auto [scene, stick] : {std::pair{"LVL_1", "JoyP1"},
                                    {"Multiplayer", "Joystick"},
                                    {"FighterSandbox", "Joystick"},
                                    {"ArenaGallery", "Joystick"}}) {
            SCOPED_TRACE(std::string(scene) + " with Joy " + std::to_string(joy));
            world.loadSceneNow(scene);
            frame();
            EXPECT_EQ(shown(std::string(stick) + "L"), joy == 0);
            EXPECT_EQ(shown(std::string(stick) + "R"), joy == 1);
        }
    }
}

TEST_F(HubSettings, TheVolumeSlidersActAtOnceAndAreStoredWhenTheyComeToRest) {
    openSettings();
    auto* music = world.find("MusicVolume")->findChild("Touch")->getComponent<eng::Slider>();
    auto* effects = world.find("SoundVolume")->findChild("Touch")->getComponent<eng::Slider>();
    ASSERT_TRUE(music && effects);
    EXPECT_FLOAT_EQ(music->value, 1);
    // With false the slider reports a move that has not come to rest: the group's volume follows
    // at once, but nothing is written.
    music->setValue(0.3f, false);  // still being dragged
    EXPECT_FLOAT_EQ(device->groupVolume(hf::kMusicGroup), hf::volumeGain(0.3f))
        << "the slider's position through the loudness curve";
    // The fallback of -1 tells a key that was never written from a stored volume of 0.
    EXPECT_EQ(store->getInt(keys::kMusicVolume, -1), -1) << "not stored during the drag";
    // The same position again, now at rest. It is stored as a whole percentage, so 0.3 becomes 30.
    music->setValue(0.3f);
    EXPECT_EQ(stored(keys::kMusicVolume), 30);
    effects->setValue(0.55f);
    EXPECT_EQ(stored(keys::kSFXVolume), 55);
    EXPECT_FLOAT_EQ(device->groupVolume(hf::kEffectsGroup), hf::volumeGain(0.55f));
    // 30 is the music's figure and not the 55 of the effects, so the lookup by name has to land on
    // the music's label. The gap before the sign is a no-break space.
    EXPECT_EQ(textOf("Percent"), "30\u00a0%");
    // The next visit starts where the player left them.
    openSettings();
    EXPECT_FLOAT_EQ(
        world.find("MusicVolume")->findChild("Touch")->getComponent<eng::Slider>()->value, 0.3f);
}

TEST_F(HubSettings, TheNameFieldTakesTypingAndOnScreenKeysAndStoresItTrimmed) {
    openSettings();
    EXPECT_EQ(textOf("NameText"), "Нажми и введи") << "the placeholder, in the player's language";
    ASSERT_TRUE(click("NameField"));
    frame();
    EXPECT_TRUE(shown("OnScreenKeyboard"));
    // Two leading spaces, the name, a control character and a space. With the keys pressed below,
    // Q is added, w is added and erased, then ж is added, which leaves "Вася Qж" once the ends are
    // trimmed. The inner space stays.
    input.pushText("  Вася\x01 ");
    frame();
    ASSERT_TRUE(click("KeyShift"));
    ASSERT_TRUE(click("Key_q"));
    ASSERT_TRUE(click("Key_w"));
    ASSERT_TRUE(click("KeyErase"));
    ASSERT_TRUE(click("KeyPage"));
    ASSERT_TRUE(click("Key_ж"));
    frame();
    // The keyboard covers the field on a landscape screen: the name shows above its keys.
    EXPECT_TRUE(shown("TypedName"));
    EXPECT_EQ(textOf("TypedText"), textOf("NameText"));
    // Searched for rather than compared whole, because the trimmed form is only expected once
    // Enter has ended the edit.
    EXPECT_NE(textOf("TypedText").find("Вася Qж"), std::string::npos);
    input.pressKey(eng::Key::Enter);
    frames(2);
    EXPECT_EQ(store->getString(keys::kMyName), "Вася Qж") << "trimmed, controls dropped";
    EXPECT_FALSE(shown("OnScreenKeyboard"));
    EXPECT_EQ(textOf("NameText"), "Вася Qж");

    ASSERT_TRUE(click("NameField"));
    input.pushText("ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ");  // far more than fits
    frame();
    ASSERT_TRUE(click("KeyDone"));
    // The limit is 16 characters, not bytes: É takes two bytes in UTF-8, so a byte count would
    // give another figure. The Backspace below then brings the stored name to 15.
    EXPECT_EQ(eng::TextField::characterCount(store->getString(keys::kMyName)), 16u);
    // Closing the page ends an edit too.
    ASSERT_TRUE(click("NameField"));
    input.pressKey(eng::Key::Backspace);
    frame();
    ASSERT_TRUE(click("SettingsBackButton"));
    EXPECT_EQ(eng::TextField::characterCount(store->getString(keys::kMyName)), 15u);
}

TEST_F(HubSettings, EveryButtonClicksWhenSoundsAreOnAndTheClickOutlivesItsPanel) {
    openSettings();
    ASSERT_TRUE(click("SettingsBackButton"));  // closes the page its button is on
    frame();
    EXPECT_FALSE(shown("PanelSettings"));
    EXPECT_EQ(clicks(), 1) << "still sounding after its panel closed";
    ASSERT_TRUE(click("SettingsButton"));
    ASSERT_TRUE(click("SoundButton"));  // sounds off: this click still sounds, being before
    // The first click is still sounding, and the two presses since add one each: 1 + 2 = 3.
    EXPECT_EQ(clicks(), 3);
    // Long enough for those three sounds to end, so the 0 below also shows that a press with
    // sounds off adds none.
    frames(20);
    ASSERT_TRUE(click("SettingsBackButton"));
    EXPECT_EQ(clicks(), 0);
    // Every button of the hub has its click.
    int buttons = 0, silent = 0;
    for (eng::GameObject* o : world.objects())
        if (o->getComponent<eng::Button>()) {
            ++buttons;
            silent += o->getComponent<hf::FXBTN>() == nullptr;
        }
    // Keeps the next check from passing emptily: if no buttons were found, none would be silent
    // either.
    EXPECT_GT(buttons, 100);
    EXPECT_EQ(silent, 0);
}

}  // namespace
}  // namespace content::test
