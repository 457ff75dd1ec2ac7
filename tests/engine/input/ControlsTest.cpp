/*
 * Tests the two players' key and button bindings: which changes are refused, how bindings are
 * saved to text and loaded again, and how they steer Input's axes. A bind call returns the current
 * owner when it refuses and an empty optional when it succeeds, so EXPECT_FALSE on it means that
 * the binding was taken. Players and actions are counted from 0 in the code, while the saved text
 * counts players from 1.
 */
#include "engine/input/Controls.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.hpp"

using namespace eng;

namespace {

TEST(Controls, AKeyOrButtonAnotherActionHoldsIsRefusedAndNamesItsOwner) {
    Controls c;
    // The keyboard is shared: player one cannot take player two's arrow.
    auto owner = c.bindKey(0, Action::Left, SDL_SCANCODE_RIGHT);
    ASSERT_TRUE(owner.has_value());
    EXPECT_EQ(owner->player, 1);
    EXPECT_EQ(owner->action, Action::Right);
    EXPECT_EQ(c.binding(0, Action::Left).key, SDL_SCANCODE_A) << "nothing changed";
    // Nor one of their own other actions.
    owner = c.bindKey(0, Action::Left, SDL_SCANCODE_W);
    ASSERT_TRUE(owner.has_value());
    EXPECT_EQ(owner->player, 0);
    EXPECT_EQ(owner->action, Action::Up);
    // A free key, and the key an action already has, are taken.
    EXPECT_FALSE(c.bindKey(0, Action::Left, SDL_SCANCODE_J));
    EXPECT_EQ(c.binding(0, Action::Left).key, SDL_SCANCODE_J);
    // Binding an action to the key it already has must not report the action as its own rival.
    EXPECT_FALSE(c.bindKey(0, Action::Left, SDL_SCANCODE_J));

    // Each player has a pad of their own: a button clashes only within one player.
    owner = c.bindButton(0, Action::Up, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_TRUE(owner.has_value());
    EXPECT_EQ(owner->action, Action::Down);
    // Both players take the same button here and neither call clashes, unlike a key wanted by
    // both.
    EXPECT_FALSE(c.bindButton(1, Action::Up, SDL_CONTROLLER_BUTTON_A));
    EXPECT_FALSE(c.bindButton(0, Action::Up, SDL_CONTROLLER_BUTTON_A));
    EXPECT_EQ(c.binding(0, Action::Up).button, SDL_CONTROLLER_BUTTON_A);

    c.reset();
    EXPECT_EQ(c.binding(0, Action::Left),
              (Binding{SDL_SCANCODE_A, SDL_CONTROLLER_BUTTON_DPAD_LEFT}));
    EXPECT_EQ(c.binding(1, Action::Down),
              (Binding{SDL_SCANCODE_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN}));
}

TEST(Controls, StoredBindingsComeBackAndADamagedEntryKeepsItsDefault) {
    Controls c;
    // A swap is stored as it stands and comes back, though each half clashes with the defaults.
    ASSERT_FALSE(c.bindKey(1, Action::Up, SDL_SCANCODE_KP_8));
    ASSERT_FALSE(c.bindButton(0, Action::Left, SDL_CONTROLLER_BUTTON_X));
    std::string saved = c.save();
    // Player index 1 is written as P2, the key by SDL's scancode name and the button by SDL's
    // mapping name.
    EXPECT_NE(saved.find("P2.Up=Keypad 8|dpup"), std::string::npos) << saved;
    std::string problems;
    Controls back = Controls::load(saved, &problems);
    EXPECT_EQ(problems, "");
    // Compares every binding, so that a change to one that was never touched shows up too.
    for (int p = 0; p < kControlPlayers; ++p)
        for (int a = 0; a < kActionCount; ++a)
            EXPECT_EQ(back.binding(p, Action(a)), c.binding(p, Action(a))) << p << " " << a;
    // By default D belongs to Right and A to Left, so applying the entries one by one under
    // bindKey()'s rule would refuse both. Clashes can be judged only once all entries are read.
    Controls swapped = Controls::load("P1.Left=D|dpright;P1.Right=A|dpleft", &problems);
    EXPECT_EQ(problems, "");
    EXPECT_EQ(swapped.binding(0, Action::Left).key, SDL_SCANCODE_D);
    EXPECT_EQ(swapped.binding(0, Action::Right).key, SDL_SCANCODE_A);

    struct Case {
        const char* text;
        const char* problem;
    };
    // Each row is wrong in one way: player, action, form, key name, button name, a key given twice
    // and a button given twice.
    const Case damaged[] = {
        {"P3.Left=J|a", "not a binding of player 1 or 2"},
        {"P1.Jump=J|a", "not a binding of player 1 or 2"},
        {"garbage", "not a binding of player 1 or 2"},
        {"P1.Left=NoSuchKey|dpleft", "unknown key"},
        {"P1.Left=A|nosuchbutton", "unknown gamepad button"},
        {"P1.Left=J|dpleft;P2.Left=J|dpleft", "that key already steers another action"},
        {"P1.Left=A|dpup;P1.Up=W|dpup", "that button already steers another action"},
    };
    for (const Case& d : damaged) {
        SCOPED_TRACE(d.text);
        std::string why;
        Controls loaded = Controls::load(d.text, &why);
        EXPECT_NE(why.find(d.problem), std::string::npos) << why;
        // Only the row that gives J to both players names this action, and even there it must end
        // up on its arrow key.
        EXPECT_EQ(loaded.binding(1, Action::Left).key, SDL_SCANCODE_LEFT) << "defaults stand";
        EXPECT_NE(loaded.binding(0, Action::Left).key, 0) << "no action is left without a key";
    }
}

// The other fields stay zero, so the event is a plain press or release and not an auto-repeat.
void key(Input& input, SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    input.handleEvent(e);
}

TEST(Controls, AReboundKeySteersItsPlayerAndTheOldOneNoLonger) {
    Input input;
    ASSERT_FALSE(input.controls().bindKey(0, Action::Right, SDL_SCANCODE_L));
    // D is the default key for this action. After the rebinding it must move neither the split
    // axis nor the shared one.
    key(input, SDL_SCANCODE_D, true);
    EXPECT_EQ(input.axis("SplitHorizontal1"), 0);
    EXPECT_EQ(input.axis("Horizontal"), 0);
    key(input, SDL_SCANCODE_D, false);
    // Starts a new frame so that the earlier press of D is no longer the first key reported.
    input.beginFrame();
    key(input, SDL_SCANCODE_L, true);
    EXPECT_EQ(input.axis("SplitHorizontal1"), 1);
    EXPECT_EQ(input.axis("SplitHorizontal2"), 0);
    EXPECT_EQ(input.axis("Horizontal"), 1) << "the one-player axes hear both players' keys";
    EXPECT_EQ(input.firstKeyDown(), SDL_SCANCODE_L);
    // L is still held, but firstKeyDown() covers only presses made in the current frame.
    input.beginFrame();
    EXPECT_EQ(input.firstKeyDown(), 0);
}

}  // namespace
