/*
 * Tests how SDL events become the state a game reads: axes, key presses and pointer events.
 * Keyboard, touch and mouse tests build events by hand and pass them to handleEvent(), while the
 * gamepad tests attach virtual joysticks and feed SDL's own queue to Input. Axes keep their value
 * for as long as a source holds it, but key presses and pointer events last one frame and are
 * dropped by beginFrame(), so the tests call it wherever a new frame has to start. The last test
 * loads gamepad mappings from a file.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <vector>

#include "engine/Log.hpp"
#include "engine/input/Input.hpp"

namespace eng {
namespace {

// The event is zeroed first, so fields that a test does not set have a known value. repeat marks
// the extra key-downs that SDL sends while a key is held.
SDL_Event keyEvent(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym = SDLK_UNKNOWN,
                   bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

void press(Input& in, SDL_Scancode sc) {
    in.handleEvent(keyEvent(SDL_KEYDOWN, sc));
}
void release(Input& in, SDL_Scancode sc) {
    in.handleEvent(keyEvent(SDL_KEYUP, sc));
}

// x and y are fractions of the window from 0 to 1, as SDL reports touches; Input turns them into
// pixels with the window size.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Mouse positions are already in pixels, unlike a finger's. Passing SDL_TOUCH_MOUSEID as which
// marks an event that SDL made up from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Keys held together and the axes they must give, with right and up positive.
struct KeyAxisCase {
    std::vector<SDL_Scancode> held;
    float horizontal, vertical;
};

TEST(InputKeyboard, ArrowsAndWasdDriveTheFirstPlayersAxes) {
    const KeyAxisCase cases[] = {
        {{SDL_SCANCODE_A}, -1, 0},
        {{SDL_SCANCODE_D}, 1, 0},
        {{SDL_SCANCODE_LEFT}, -1, 0},
        {{SDL_SCANCODE_RIGHT}, 1, 0},
        {{SDL_SCANCODE_W}, 0, 1},
        {{SDL_SCANCODE_UP}, 0, 1},
        {{SDL_SCANCODE_S}, 0, -1},
        {{SDL_SCANCODE_DOWN}, 0, -1},
        {{SDL_SCANCODE_A, SDL_SCANCODE_D}, 0, 0},
        {{SDL_SCANCODE_LEFT, SDL_SCANCODE_D}, 0, 0},
        {{SDL_SCANCODE_W, SDL_SCANCODE_DOWN}, 0, 0},
        {{SDL_SCANCODE_A, SDL_SCANCODE_LEFT}, -1, 0},  // two keys for one side still make -1
        {{SDL_SCANCODE_D, SDL_SCANCODE_W}, 1, 1},
    };
    for (const auto& c : cases) {
        // A new Input for each case, so no key stays held from the one before.
        Input in;
        for (auto sc : c.held) press(in, sc);
        SCOPED_TRACE(::testing::Message()
                     << "first key " << int(c.held[0]) << ", " << c.held.size() << " held");
        EXPECT_EQ(in.axis("Horizontal"), c.horizontal);
        EXPECT_EQ(in.axis("Vertical"), c.vertical);
        EXPECT_EQ(in.axis("Horizontal2"), 0) << "the keyboard belongs to player one";
        // Letting go of all keys must bring both axes back to 0; a press that was left behind
        // would show here.
        for (auto sc : c.held) release(in, sc);
        EXPECT_EQ(in.axis("Horizontal"), 0);
        EXPECT_EQ(in.axis("Vertical"), 0);
    }
}

// Two players on one keyboard: WASD is the first half, the arrows the second, and neither half
// leaks into the other's axes.
TEST(InputKeyboard, SplitAxesGiveEachPlayerOneHalfOfTheKeyboard) {
    struct Case {
        SDL_Scancode key;
        float h1, v1, h2, v2;
    };
    const Case cases[] = {
        {SDL_SCANCODE_A, -1, 0, 0, 0},    {SDL_SCANCODE_D, 1, 0, 0, 0},
        {SDL_SCANCODE_W, 0, 1, 0, 0},     {SDL_SCANCODE_S, 0, -1, 0, 0},
        {SDL_SCANCODE_LEFT, 0, 0, -1, 0}, {SDL_SCANCODE_RIGHT, 0, 0, 1, 0},
        {SDL_SCANCODE_UP, 0, 0, 0, 1},    {SDL_SCANCODE_DOWN, 0, 0, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "key " << int(c.key));
        Input in;
        press(in, c.key);
        EXPECT_EQ(in.axis("SplitHorizontal1"), c.h1);
        EXPECT_EQ(in.axis("SplitVertical1"), c.v1);
        EXPECT_EQ(in.axis("SplitHorizontal2"), c.h2);
        EXPECT_EQ(in.axis("SplitVertical2"), c.v2);
        // One key moves just one of the two axes, so the sum cannot cancel to 0.
        EXPECT_NE(in.axis("Horizontal") + in.axis("Vertical"), 0)
            << "the whole keyboard still counts";
    }
    Input in;
    // The script pulls left and the key pushes fully right, so the result shows that the script
    // wins even against a larger value of the other sign.
    in.setScriptAxis("SplitHorizontal2", -0.5f);
    press(in, SDL_SCANCODE_RIGHT);
    EXPECT_EQ(in.axis("SplitHorizontal2"), -0.5f) << "a script holds a split axis like any other";
}

TEST(InputKeyboard, LosingWindowFocusReleasesHeldKeys) {
    Input in;
    press(in, SDL_SCANCODE_RIGHT);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No key-up follows, so the focus event alone has to clear the held key. Otherwise the axis
    // would stay at 1.
    in.handleEvent(e);
    EXPECT_EQ(in.axis("Horizontal"), 0);
}

TEST(InputAxes, LargestMagnitudeWinsAndVirtualValuesHoldUntilSetAgain) {
    Input in;
    in.setVirtualAxis("Horizontal", -0.5f);
    EXPECT_FLOAT_EQ(in.axis("Horizontal"), -0.5f);
    // The stronger source replaces the weaker one and is not added to it; a sum would give 0.5
    // here.
    press(in, SDL_SCANCODE_D);
    EXPECT_EQ(in.axis("Horizontal"), 1) << "a full key press beats a half-pushed joystick";
    release(in, SDL_SCANCODE_D);
    // A new frame drops presses but must not reset the virtual axis, which is set only when the
    // joystick moves.
    in.beginFrame();
    EXPECT_FLOAT_EQ(in.axis("Horizontal"), -0.5f) << "the joystick's last value holds";
    in.setVirtualAxis("Horizontal", 0);
    EXPECT_EQ(in.axis("Horizontal"), 0);

    in.setVirtualAxis("Vertical2", 3);
    EXPECT_EQ(in.axis("Vertical2"), 1) << "clamped to the axis range";
    // This needs a check of its own: every comparison with NaN is false, so a plain std::clamp
    // would let it through.
    in.setVirtualAxis("Vertical2", std::nanf(""));
    EXPECT_EQ(in.axis("Vertical2"), 1) << "a NaN is refused, the previous value stays";
    // An unknown name reads as 0 and is not an error.
    EXPECT_EQ(in.axis("NoSuchAxis"), 0);
}

TEST(InputAxes, ScriptAxesOverrideEveryOtherSourceUntilCleared) {
    Input in;
    press(in, SDL_SCANCODE_LEFT);
    in.setVirtualAxis("Horizontal", -1);
    // The key and the virtual axis both push to -1, so reading 0.25 shows that magnitude plays no
    // part once a script holds the axis.
    in.setScriptAxis("Horizontal", 0.25f);
    EXPECT_FLOAT_EQ(in.axis("Horizontal"), 0.25f);
    // Zero is a scripted value like any other and differs from having no script. clearScriptAxes()
    // is what gives the axis back to the key and the joystick.
    in.setScriptAxis("Horizontal", 0);
    EXPECT_EQ(in.axis("Horizontal"), 0) << "a scripted zero holds the fighter still";
    EXPECT_EQ(in.axis("Vertical"), 0);
    in.clearScriptAxes();
    EXPECT_EQ(in.axis("Horizontal"), -1);
}

TEST(InputKeys, KeyDownsLastOneFrameAndIgnoreRepeats) {
    struct Case {
        SDL_Scancode scancode;
        SDL_Keycode sym;
        std::set<Key> expected;
    };
    // Back counts as Escape too, and both Enter keys give the same Key. Q is there to show that an
    // unmapped key reports nothing.
    const Case cases[] = {
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, {Key::Escape}},
        {SDL_SCANCODE_AC_BACK, SDLK_AC_BACK, {Key::Escape, Key::Back}},
        {SDL_SCANCODE_UNKNOWN,
         SDLK_AC_BACK,
         {Key::Escape, Key::Back}},  // some keyboards only set sym
        {SDL_SCANCODE_RETURN, SDLK_RETURN, {Key::Enter}},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, {Key::Enter}},
        {SDL_SCANCODE_SPACE, SDLK_SPACE, {Key::Space}},
        {SDL_SCANCODE_F11, SDLK_F11, {Key::F11}},
        {SDL_SCANCODE_P, SDLK_p, {Key::P}},
        {SDL_SCANCODE_Q, SDLK_q, {}},
    };
    const Key all[] = {Key::Escape, Key::Back, Key::Enter, Key::Space, Key::F11, Key::P};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scancode " << int(c.scancode));
        Input in;
        in.beginFrame();
        in.handleEvent(keyEvent(SDL_KEYDOWN, c.scancode, c.sym));
        // Checks the whole list each time, so a key that is wrongly reported fails as well as one
        // that is missing.
        for (Key k : all) EXPECT_EQ(in.keyDown(k), c.expected.contains(k)) << int(k);
        // The key has not been released, so the event in this frame is only a repeat. If it
        // counted, holding Enter would confirm again and again.
        in.beginFrame();
        in.handleEvent(keyEvent(SDL_KEYDOWN, c.scancode, c.sym, true));  // held: auto-repeat
        for (Key k : all) EXPECT_FALSE(in.keyDown(k)) << int(k);
        in.handleEvent(keyEvent(SDL_KEYUP, c.scancode, c.sym));
        for (Key k : all) EXPECT_FALSE(in.keyDown(k)) << int(k);
    }
}

TEST(InputKeys, PressedBackFromOutsideAlsoMeansEscape) {
    Input in;
    // pressKey() enters a press without an SDL event and must follow the same rule as the Back key
    // event.
    in.pressKey(Key::Back);
    EXPECT_TRUE(in.keyDown(Key::Back));
    EXPECT_TRUE(in.keyDown(Key::Escape));
    in.beginFrame();
    in.pressKey(Key::Space);
    EXPECT_TRUE(in.keyDown(Key::Space));
    EXPECT_FALSE(in.keyDown(Key::Escape));
}

TEST(InputPointers, TouchesBecomePixelPointersAndTheirMouseEchoesAreIgnored) {
    Input in;
    in.setWindowSize(800, 600);
    // This finger id does not fit in 32 bits, so it must be kept at full width for the later
    // motion to find its touch. The position becomes 0.25 × 800 = 200 and 0.5 × 600 = 300.
    in.handleEvent(fingerEvent(SDL_FINGERDOWN, 9876543210LL, 0.25f, 0.5f));
    in.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 200, 300, SDL_TOUCH_MOUSEID));  // SDL's echo
    in.handleEvent(fingerEvent(SDL_FINGERDOWN, 42, 1.0f, 0.0f));
    in.handleEvent(fingerEvent(SDL_FINGERMOTION, 9876543210LL, 0.5f, 0.5f));
    in.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));

    const auto& p = in.pointerEvents();
    // Five events give four entries: the echo at 200, 300 is dropped, or the first touch would
    // count twice. Fingers are numbered from 1, since 0 is the mouse.
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].type, PointerEvent::Type::Down);
    EXPECT_EQ(p[0].pointerId, 1);
    EXPECT_EQ(p[0].position, Vec2(200, 300));
    EXPECT_EQ(p[1].pointerId, 2);
    EXPECT_EQ(p[1].position, Vec2(800, 0));
    EXPECT_EQ(p[2].type, PointerEvent::Type::Move);
    EXPECT_EQ(p[2].pointerId, 1);
    EXPECT_EQ(p[2].position, Vec2(400, 300));
    EXPECT_EQ(p[3].pointerId, 0);
    EXPECT_EQ(p[3].position, Vec2(10, 20));

    // The first finger lifts; the next touch reuses its small id while the second finger stays 2.
    in.beginFrame();
    EXPECT_TRUE(in.pointerEvents().empty());
    // The order matters: the lift frees id 1 before the next finger goes down. The other way
    // round, id 1 would still be taken.
    in.handleEvent(fingerEvent(SDL_FINGERUP, 9876543210LL, 0.5f, 0.5f));
    in.handleEvent(fingerEvent(SDL_FINGERDOWN, 7, 0.1f, 0.1f));
    in.handleEvent(fingerEvent(SDL_FINGERMOTION, 42, 0.9f, 0.1f));
    ASSERT_EQ(in.pointerEvents().size(), 3u);
    EXPECT_EQ(in.pointerEvents()[0].type, PointerEvent::Type::Up);
    EXPECT_EQ(in.pointerEvents()[0].pointerId, 1);
    EXPECT_EQ(in.pointerEvents()[1].pointerId, 1);
    EXPECT_EQ(in.pointerEvents()[2].pointerId, 2);
}

TEST(InputPointers, MouseReportsLeftButtonAndAllMotionButNotTouchEchoes) {
    Input in;
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 5;
    move.motion.y = 6;
    in.handleEvent(move);  // hovering, no button held
    move.motion.which = SDL_TOUCH_MOUSEID;
    in.handleEvent(move);
    // Of the five events sent, only the first motion and the first release remain; the right
    // button and both echoes are dropped.
    in.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT));
    // A release is reported even though no left press came before it.
    in.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 7, 8));
    in.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 7, 8, SDL_TOUCH_MOUSEID));
    const auto& p = in.pointerEvents();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].type, PointerEvent::Type::Move);
    EXPECT_EQ(p[0].position, Vec2(5, 6));
    EXPECT_EQ(p[1].type, PointerEvent::Type::Up);
    EXPECT_EQ(p[1].pointerId, 0);
}

TEST(InputPointers, WindowResizeRescalesTouches) {
    Input in;
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // In this event data1 is the new width and data2 the new height. Nothing calls
    // setWindowSize(), so the event alone must set the scale: 0.5 × 1000 = 500 and 0.5 × 500 =
    // 250.
    resize.window.data1 = 1000;
    resize.window.data2 = 500;
    in.handleEvent(resize);
    in.handleEvent(fingerEvent(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    ASSERT_EQ(in.pointerEvents().size(), 1u);
    EXPECT_EQ(in.pointerEvents()[0].position, Vec2(500, 250));
}

// Gamepads are SDL's virtual joysticks: real SDL_GameController devices with no hardware behind
// them, so add, remove and axis events travel through SDL exactly as a plugged pad's would.
class InputGamepad : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set before SDL_Init(), because the joystick drivers start there.
        SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");  // keep a developer's real pads out of it
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        input = std::make_unique<Input>();
    }
    void TearDown() override {
        // Input holds pads open, so it has to go while SDL's controller subsystem is still
        // running.
        input.reset();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    SDL_JoystickID plug() {
        // Six axes, 15 buttons and no hats. The call returns a device index, which can shift as
        // pads come and go, so it is turned into the lasting instance id straight away.
        int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
        EXPECT_GE(index, 0) << SDL_GetError();
        SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        virtualIds.insert(id);
        // Delivers the added event, so Input has already seen the pad when plug() returns.
        pump();
        return id;
    }
    void unplug(SDL_JoystickID id) {
        // Detaching takes a device index, so the id is looked up among the current devices. The
        // count is read again on each pass, as the list shrinks after a detach.
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        pump();
    }
    void stick(SDL_JoystickID id, Sint16 x, Sint16 y) {
        // SDL finds only opened joysticks this way, so a null result means that Input did not open
        // the pad.
        SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id);
        ASSERT_NE(joystick, nullptr) << "Input should hold the pad open";
        // Setting an axis sends nothing by itself; the change becomes an event when pump() runs
        // SDL.
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, x);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, y);
        pump();
    }
    // Feeds SDL's queue to Input as the game loop does, leaving out any real hardware.
    void pump() {
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            // In the added event, which is a device index, and that is what
            // SDL_JoystickIsVirtual() expects. Other controller events carry an instance id there,
            // so the type has to be tested first.
            if (e.type == SDL_CONTROLLERDEVICEADDED && !SDL_JoystickIsVirtual(e.cdevice.which))
                continue;
            input->handleEvent(e);
        }
    }

    std::unique_ptr<Input> input;
    std::set<SDL_JoystickID> virtualIds;
};

TEST_F(InputGamepad, PadsKeepTheirPlayerSlotsWhenAnotherIsUnplugged) {
    SDL_JoystickID first = plug();
    SDL_JoystickID second = plug();
    EXPECT_EQ(input->gamepadCount(), 2);
    EXPECT_EQ(input->gamepadInstance(0), first);
    EXPECT_EQ(input->gamepadInstance(1), second);

    // The stick stays at full right for the rest of the test, so the axis can be read again after
    // the first pad has gone.
    stick(second, 32767, 0);
    EXPECT_EQ(input->axis("Horizontal2"), 1);
    EXPECT_EQ(input->axis("Horizontal"), 0);

    EXPECT_EQ(input->axis("SplitHorizontal2"), 1) << "the second pad steers the second half";
    EXPECT_EQ(input->axis("SplitHorizontal1"), 0);

    unplug(first);
    EXPECT_EQ(input->gamepadCount(), 1);
    // -1 marks an empty slot.
    EXPECT_EQ(input->gamepadInstance(0), -1);
    EXPECT_EQ(input->gamepadInstance(1), second) << "player two must not become player one";
    EXPECT_EQ(input->axis("Horizontal2"), 1);

    SDL_JoystickID third = plug();
    EXPECT_EQ(input->gamepadInstance(0), third) << "a new pad fills the free slot";
    EXPECT_EQ(input->gamepadInstance(1), second);
    // The stick's range is not symmetric, yet -32768 here and 32767 above must both reach exactly
    // 1 in size.
    stick(third, -32768, 0);
    EXPECT_EQ(input->axis("Horizontal"), -1);
    EXPECT_EQ(input->axis("Horizontal2"), 1);
}

TEST_F(InputGamepad, ExtraPadWaitsAndTakesOverAFreedSlot) {
    SDL_JoystickID a = plug();
    SDL_JoystickID b = plug();
    SDL_JoystickID c = plug();
    // Only two pads get a slot; the third is connected but not counted.
    EXPECT_EQ(input->gamepadCount(), 2);
    stick(c, 32767, 0);
    EXPECT_EQ(input->axis("Horizontal"), 0) << "a waiting pad drives nothing";
    // The waiting pad's stick is still held right, so its position must count as soon as it takes
    // slot 0, without a new movement.
    unplug(a);
    EXPECT_EQ(input->gamepadInstance(0), c);
    EXPECT_EQ(input->gamepadInstance(1), b);
    EXPECT_EQ(input->axis("Horizontal"), 1);
}

TEST_F(InputGamepad, LeftStickHasARadialDeadZoneAndUpIsPositive) {
    SDL_JoystickID pad = plug();
    struct Case {
        Sint16 x, y;
        float horizontal, vertical;
    };
    // The zone applies to the length of the stick's vector, which is rescaled as (length - 0.2) /
    // 0.8: 0.6 gives 0.5, while 0.1 and 0.18 give 0. The diagonal has 0.7071 on each axis and so a
    // length of 1, which leaves both parts as they are.
    const Case cases[] = {
        {3276, 0, 0, 0},      // 0.1: resting drift
        {0, -6000, 0, 0},     // 0.18
        {19660, 0, 0.5f, 0},  // 0.6 -> halfway between dead zone and the rim
        {32767, 0, 1, 0},
        {0, -32768, 0, 1},  // SDL's up is negative
        {0, 32767, 0, -1},
        {23170, 23170, 1 * 0.7071f, -0.7071f},  // a full diagonal keeps its direction
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        stick(pad, c.x, c.y);
        // The tolerance covers inputs that are whole numbers, such as 19660 for 0.6 of the range.
        EXPECT_NEAR(input->axis("Horizontal"), c.horizontal, 2e-3);
        EXPECT_NEAR(input->axis("Vertical"), c.vertical, 2e-3);
    }
    // Centres the stick, so that the last case's diagonal does not carry over into the check
    // against the key.
    stick(pad, 0, 0);
    press(*input, SDL_SCANCODE_LEFT);
    stick(pad, 16384, 0);  // 0.5 -> 0.375
    EXPECT_EQ(input->axis("Horizontal"), -1) << "the key's full press beats the half stick";
}

TEST_F(InputGamepad, ButtonAConfirmsLikeEnter) {
    SDL_JoystickID pad = plug();
    input->beginFrame();
    SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(pad), SDL_CONTROLLER_BUTTON_A, 1);
    pump();
    EXPECT_TRUE(input->keyDown(Key::Enter));
}

// The d-pad steers by default and any button can be bound; each pad's buttons are its player's.
TEST_F(InputGamepad, BoundButtonsSteerTheirPlayerAndAreReportedForBinding) {
    SDL_JoystickID first = plug();
    SDL_JoystickID second = plug();
    // Hides the keyboard helper of the same name inside this test and works a pad's button through
    // SDL instead.
    auto press = [&](SDL_JoystickID pad, SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(pad), b, down ? 1 : 0);
        pump();
    };
    press(second, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_EQ(input->axis("Horizontal2"), -1);
    EXPECT_EQ(input->axis("SplitHorizontal2"), -1);
    EXPECT_EQ(input->axis("Horizontal"), 0);
    press(second, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    EXPECT_EQ(input->axis("Horizontal2"), 0);

    // The new button replaces the d-pad's up for this action and is not added to it, as the checks
    // below show.
    ASSERT_FALSE(input->controls().bindButton(0, Action::Up, SDL_CONTROLLER_BUTTON_Y));
    // Starts a new frame so that the d-pad press on the second pad is forgotten and
    // firstPadButtonDown(1) gives -1.
    input->beginFrame();
    press(first, SDL_CONTROLLER_BUTTON_Y, true);
    EXPECT_EQ(input->axis("Vertical"), 1);
    EXPECT_EQ(input->firstPadButtonDown(0), SDL_CONTROLLER_BUTTON_Y);
    EXPECT_EQ(input->firstPadButtonDown(1), -1);
    // The d-pad's up stays pressed through the next two checks, so letting go of Y shows which of
    // the two really steers.
    press(first, SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    EXPECT_EQ(input->axis("SplitVertical1"), 1) << "Y is held";
    press(first, SDL_CONTROLLER_BUTTON_Y, false);
    EXPECT_EQ(input->axis("SplitVertical1"), 0) << "the d-pad's up no longer steers";
    // Unplugged with a button held, the pad steers nothing; plugged back, it starts released.
    press(first, SDL_CONTROLLER_BUTTON_Y, true);
    // The button is not released before the pad goes, so removing the pad has to bring the axis
    // back to 0.
    unplug(first);
    EXPECT_EQ(input->axis("Vertical"), 0);
}

TEST_F(InputGamepad, MappingFilesReportWhatTheyAddedOrWhyNot) {
    auto dir = std::filesystem::temp_directory_path() / "hf_input_mappings";
    std::filesystem::create_directories(dir);
    auto file = dir / "gamecontrollerdb.txt";
    {
        // The inner block closes the stream at its end, so the text is on disk before Input reads
        // the file.
        std::ofstream out(file);
        out << "# a comment line\n"
               "03000000de5a00001234000001000000,Hinge Test Pad,a:b0,b:b1,x:b2,y:b3,"
               "leftx:a0,lefty:a1,platform:Linux,\n"
               "03000000de5a00005678000001000000,Other Pad,a:b0,leftx:a0,platform:Windows,\n";
    }
    EXPECT_TRUE(input->loadGamepadMappings(file.string()));
    // SDL takes only the mappings whose platform field matches the running system. Of the two
    // entries, one is for Linux and one for Windows, so either system adds exactly one.
    EXPECT_TRUE(Log::contains("1 gamepad mappings added"));

    // A file that cannot be read gives false and a log line, not an exception.
    EXPECT_FALSE(input->loadGamepadMappings((dir / "missing.txt").string()));
    EXPECT_TRUE(Log::contains("could not read gamepad mappings"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace eng
