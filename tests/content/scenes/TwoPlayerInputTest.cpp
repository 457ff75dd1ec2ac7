// Two players on one device in the duel: two pads, unplugged and found again mid-fight, and two
// fingers on the two on-screen sticks at once, all through the events SDL delivers.
#include <SDL.h>
#include <gtest/gtest.h>

#include <set>

#include "SceneFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/state/MatchState.hpp"

namespace content {
namespace {

class TwoPlayerInput : public test::GameScene {
  protected:
    TwoPlayerInput() : GameScene(3) {}

    void SetUp() override {
        GameScene::SetUp();
        world.loadSceneNow("2PMode");
        seconds(1.5f);  // the fighters settle on the floor
    }
    eng::Vec2 head(int side) const {
        return world.find(side == 1 ? "P1Head" : "P2Head")->position();
    }
    // How far each head moves sideways in half a second.
    std::pair<float, float> drift(float s = 0.5f) {
        float x1 = head(1).x, x2 = head(2).x;
        seconds(s);
        return {head(1).x - x1, head(2).x - x2};
    }
};

class TwoPads : public TwoPlayerInput {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        TwoPlayerInput::SetUp();
    }
    void TearDown() override {
        for (int i = SDL_NumJoysticks() - 1; i >= 0; --i)
            if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
        pump();
        TwoPlayerInput::TearDown();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    SDL_JoystickID plug() {
        int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
        EXPECT_GE(index, 0) << SDL_GetError();
        SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        pump();
        return id;
    }
    void unplug(SDL_JoystickID id) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        pump();
    }
    void stickX(SDL_JoystickID id, Sint16 x) {
        SDL_JoystickSetVirtualAxis(SDL_JoystickFromInstanceID(id), SDL_CONTROLLER_AXIS_LEFTX, x);
        pump();
    }
    // SDL's queue to the game's input, as the window loop does; real hardware is left out.
    void pump() {
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_CONTROLLERDEVICEADDED && !SDL_JoystickIsVirtual(e.cdevice.which))
                continue;
            input.handleEvent(e);
        }
    }
};

TEST_F(TwoPads, EachPadSteersItsFighterAndAnUnpluggedPadIsFoundAgain) {
    SDL_JoystickID one = plug();
    SDL_JoystickID two = plug();
    // Each pushes away from the other, so that neither is shoved by the other's fighter.
    stickX(one, -32768);
    stickX(two, 32767);
    auto [a, b] = drift();
    EXPECT_LT(a, -1.0f) << "the first pad plugged in steers fighter one";
    EXPECT_GT(b, 1.0f) << "the second steers fighter two, both at once";

    // Player one's pad drops out while its stick is held: that fighter stops.
    unplug(one);
    stickX(two, 0);
    seconds(1);
    std::tie(a, b) = drift();
    EXPECT_LT(std::abs(a), 0.3f);

    // Plugged back in, it takes player one's free place again, not player two's.
    SDL_JoystickID back = plug();
    EXPECT_EQ(input.gamepadInstance(0), back);
    EXPECT_EQ(input.gamepadInstance(1), two);
    stickX(back, 32767);
    std::tie(a, b) = drift();
    EXPECT_GT(a, 1.0f);
    EXPECT_LT(std::abs(b), 0.3f);
}

TEST_F(TwoPlayerInput, TwoFingersEachHoldTheirOwnStickAtOnce) {
    eng::installUISystem(world, [] { return eng::Viewport{}; });  // 1280x720, as the input
    ASSERT_TRUE(click("CloseToStartButton"));
    seconds(4.5f);  // the count-in shows the sticks at its end
    auto finger = [this](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x / 1280;
        e.tfinger.y = y / 720;
        input.handleEvent(e);
    };
    // The sticks stand in the bottom corners, 300 pixels square, 40 in from the edges.
    finger(SDL_FINGERDOWN, 11, 190, 530);
    finger(SDL_FINGERDOWN, 22, 1090, 530);
    frames(1);
    finger(SDL_FINGERMOTION, 11, 90, 530);    // player one pushes left...
    finger(SDL_FINGERMOTION, 22, 1190, 530);  // ...player two right, at the same time
    auto [a, b] = drift();
    EXPECT_LT(a, -1.0f);
    EXPECT_GT(b, 1.0f);

    // A finger that slides onto the other stick still steers the stick it went down on.
    finger(SDL_FINGERMOTION, 11, 1000, 530);
    finger(SDL_FINGERMOTION, 22, 960, 530);
    frames(1);
    EXPECT_EQ(input.virtualAxis("Horizontal"), 1) << "finger one kept stick one, pushed right";
    EXPECT_EQ(input.virtualAxis("Horizontal2"), -1) << "finger two kept stick two, pushed left";

    finger(SDL_FINGERUP, 11, 1000, 530);
    finger(SDL_FINGERUP, 22, 960, 530);
    frames(1);
    seconds(1);
    std::tie(a, b) = drift();
    EXPECT_LT(std::abs(a), 0.3f);
    EXPECT_LT(std::abs(b), 0.3f);
}

}  // namespace
}  // namespace content
