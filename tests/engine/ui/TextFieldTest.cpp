/*
 * Exercises text entry at two levels: a TextField inside a world, and the Input class that
 * collects typed text and key presses for it. The Field tests push text or keys into input, run a
 * frame so that the focused field consumes them, then look at the field, its label and the list of
 * ended edits. The last test feeds raw SDL events to Input alone.
 */
#include "engine/ui/TextField.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Text.hpp"

namespace eng {
namespace {

struct Field : ::testing::Test {
    // Declared before world, which holds a pointer to it: members are destroyed in reverse order,
    // so input outlives the world.
    Input input;
    World world;
    TextField* field = nullptr;
    Text* label = nullptr;
    std::vector<std::string> ended;

    void SetUp() override {
        world.setInput(&input);
        GameObject& o = world.create("Name");
        label = &o.addComponent<Text>();
        field = &o.addComponent<TextField>();
        field->label = label;
        field->maxCharacters = 5;
        field->placeholder = "type";
        field->onEndEdit = [this](const std::string& t) { ended.push_back(t); };
    }
    void frame() {
        world.runFrame(1.0f / 60);
        // Runs after the world's frame because it drops the typed text and key presses; run first,
        // it would discard what the test had just pushed.
        input.beginFrame();
    }
};

TEST_F(Field, KeepsWholePrintableCharactersUpToItsLimit) {
    struct Case {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"abc", "abc"},         {"Ёжик!", "Ёжик!"}, {"日本語テキスト", "日本語テキ"},
        {"a\tb\nc\x7f", "abc"}, {"\xC3", ""},  // a character cut short
        {"x\xFF\xFEy", "xy"},                  // bytes that are no UTF-8
        {"\xED\xA0\x80z", "z"},                // a lone surrogate
        {"\xC2\x85w", "w"},                    // a C1 control
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from an empty field, so all five characters of the limit are available.
        // The limit counts characters, not bytes: the five kept Japanese ones take 15 bytes.
        field->text.clear();
        field->insert(c.typed);
        EXPECT_EQ(field->text, c.kept);
    }
    field->text = "Ёж";
    field->erase();
    EXPECT_EQ(field->text, "Ё") << "a two-byte letter goes as one";
    field->erase();
    // One erase more than there are letters: on an empty field it has to change nothing.
    field->erase();
    EXPECT_EQ(field->text, "");
}

TEST_F(Field, TakesTheKeyboardOnlyWhileFocusedAndEnterEndsTheEdit) {
    // Pushed while no field has focus, so the text must not land in this one.
    input.pushText("no");
    frame();
    EXPECT_EQ(field->text, "");
    EXPECT_EQ(label->text, "type") << "the placeholder while empty and idle";
    field->focus();
    EXPECT_TRUE(input.textEntry());
    input.pushText("Hé");
    frame();
    EXPECT_EQ(field->text, "Hé");
    // H takes one byte and é two, so three bytes cover the typed text; whatever the label shows
    // after it while focused is left out of the comparison.
    EXPECT_EQ(label->text.substr(0, 3), "Hé");
    input.pressKey(Key::Backspace);
    frame();
    EXPECT_EQ(field->text, "H");
    input.pressKey(Key::Enter);
    frame();
    EXPECT_FALSE(field->focused());
    EXPECT_FALSE(input.textEntry());
    EXPECT_EQ(ended, std::vector<std::string>{"H"});
    EXPECT_EQ(label->text, "H");
}

TEST_F(Field, OneFieldIsFocusedAtATimeAndHidingOneEndsItsEdit) {
    GameObject& other = world.create("Other");
    auto& second = other.addComponent<TextField>();
    field->focus();
    second.focus();
    EXPECT_FALSE(field->focused());
    // Only the first field has an onEndEdit callback, so this counts its edits alone: one ended by
    // losing focus, and the second below by being hidden.
    EXPECT_EQ(ended.size(), 1u);
    field->focus();
    field->gameObject().setActive(false);
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(ended.size(), 2u);
}

TEST(KeyboardText, TypedTextArrivesPerFrameAndBackspaceRepeatsWhileHeld) {
    Input input;
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "ж");
    input.handleEvent(typed);
    input.handleEvent(typed);
    EXPECT_EQ(input.typedText(), "жж");
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
    // Marks the event as an auto-repeat of a held key, which counts as a new press for Backspace
    // only among the two keys tried here.
    key.key.repeat = 1;
    input.handleEvent(key);
    EXPECT_TRUE(input.keyDown(Key::Backspace));
    key.key.keysym.scancode = SDL_SCANCODE_RETURN;
    input.handleEvent(key);
    EXPECT_FALSE(input.keyDown(Key::Enter)) << "other keys ignore the repeat";
    input.beginFrame();
    EXPECT_TRUE(input.typedText().empty());
    EXPECT_FALSE(input.keyDown(Key::Backspace));
}

}  // namespace
}  // namespace eng
