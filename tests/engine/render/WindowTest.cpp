/*
 * Runs a 640x360 SDL window without a display and checks its three jobs: turning raw SDL events
 * into app events, drawing, and toggling fullscreen. The event table needs no window, so it uses a
 * plain test; the others share a fixture that picks SDL's video and render drivers before the
 * window is created. The drawing test sends one world through a window renderer and a headless one
 * and compares the saved images pixel by pixel. The input tests either queue events for polling or
 * hand them straight to the window.
 */
#include "engine/render/Window.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIRect.hpp"
#include "support/Png.hpp"

namespace fs = std::filesystem;
using namespace eng;

namespace {

// The braces zero every other field, so a test event carries only its type and its window event
// kind.
SDL_Event windowEvent(Uint8 kind) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    return e;
}

SDL_Event plainEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

TEST(WindowEvents, SdlEventsBecomeAppEvents) {
    struct Case {
        SDL_Event event;
        std::optional<AppEvent> expected;
    };
    // Minimized and hidden both give Minimized. Window events with no app meaning, like mouse and
    // key events, must give an empty result rather than some default value.
    const Case cases[] = {
        {plainEvent(SDL_QUIT), AppEvent::QuitRequested},
        {plainEvent(SDL_APP_TERMINATING), AppEvent::Terminating},
        {plainEvent(SDL_APP_LOWMEMORY), AppEvent::LowMemory},
        {plainEvent(SDL_APP_WILLENTERBACKGROUND), AppEvent::WillEnterBackground},
        {plainEvent(SDL_APP_DIDENTERBACKGROUND), AppEvent::DidEnterBackground},
        {plainEvent(SDL_APP_WILLENTERFOREGROUND), AppEvent::WillEnterForeground},
        {plainEvent(SDL_APP_DIDENTERFOREGROUND), AppEvent::DidEnterForeground},
        {plainEvent(SDL_RENDER_DEVICE_RESET), AppEvent::RenderDeviceReset},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), AppEvent::FocusLost},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), AppEvent::FocusGained},
        {windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), AppEvent::Resized},
        {windowEvent(SDL_WINDOWEVENT_MINIMIZED), AppEvent::Minimized},
        {windowEvent(SDL_WINDOWEVENT_HIDDEN), AppEvent::Minimized},
        {windowEvent(SDL_WINDOWEVENT_RESTORED), std::nullopt},
        {windowEvent(SDL_WINDOWEVENT_MOVED), std::nullopt},
        {plainEvent(SDL_MOUSEMOTION), std::nullopt},
        {plainEvent(SDL_KEYDOWN), std::nullopt},
    };
    for (const Case& c : cases) {
        auto got = translateAppEvent(c.event);
        // Presence is compared first, so an unexpected or absent translation fails here; the
        // values are read only when both sides hold one.
        EXPECT_EQ(got.has_value(), c.expected.has_value()) << c.event.type;
        if (got && c.expected) {
            EXPECT_EQ(*got, *c.expected) << toString(*c.expected);
        }
    }
}

// A real SDL window on the offscreen video driver, drawn by SDL's software renderer, so the test
// needs no display and the pixels are exact.
class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL reads this variable when video starts, so it is set only while video is still down;
        // setting it later would not change the running driver.
        if (!SDL_WasInit(SDL_INIT_VIDEO)) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // The hint is read when a renderer is created, so it has to be set before any renderer
        // exists.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        window = Window::create({"test", 640, 360});
        ASSERT_TRUE(window) << SDL_GetError();
    }
    // Hints are global to the process, so leaving this one set would carry over into later tests.
    void TearDown() override { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }

    // The scene mixes a rotated outlined sprite, a translucent rounded panel with a border, and
    // non-ASCII text, so the comparison covers several drawing paths at once.
    static void buildScene(World& w) {
        GameObject& cam = w.create("Camera");
        cam.addComponent<Camera>();
        auto tex = Texture::make("ball", 64, 64);
        tex->circle({32, 32}, 28, Color::rgb(0xE04040)).outline(3, Color::black());
        GameObject& ball = w.create("Ball");
        ball.setPosition({1, 0.5f});
        ball.setRotation(30);
        ball.addComponent<SpriteRenderer>(tex, Vec2{2, 2});
        GameObject& canvas = createCanvas(w);
        auto& panel =
            createElement(w, "Box", canvas, RectDef::at(anchor::bottomLeft, {20, -20}, {300, 120}))
                .addComponent<Panel>(Color::rgb(0x204080, 0.8f));
        panel.cornerRadius = 16, panel.borderWidth = 3;
        createElement(w, "Label", canvas, RectDef::fill(40)).addComponent<Text>("Раунд 1", 40.0f);
    }

    std::unique_ptr<Window> window;
};

TEST_F(WindowTest, WindowAndHeadlessDrawTheSamePixels) {
    World w;
    buildScene(w);
    auto onWindow = Renderer::forWindow(window->sdl());
    ASSERT_TRUE(onWindow);
    ASSERT_EQ(onWindow->outputSize(), (Vec2{640, 360}));
    fs::path dir = fs::temp_directory_path() / "hf_render_tests";
    fs::create_directories(dir);
    onWindow->attach(w);
    // The request must come before the frame: the picture is taken while that frame is drawn, and
    // asking after it has been presented fails, as the late save below shows.
    onWindow->requestScreenshot((dir / "window.png").string());
    w.runFrame(1.0f / 60);
    EXPECT_FALSE(onWindow->saveScreenshot((dir / "late.png").string()));  // already presented

    auto headless = Renderer::headless(640, 360);
    headless->render(w);
    ASSERT_TRUE(headless->saveScreenshot((dir / "headless.png").string()));

    auto a = hf::test::readPng(dir / "window.png"), b = hf::test::readPng(dir / "headless.png");
    ASSERT_TRUE(a && b);
    // The size is checked before the contents, since two images of the same wrong size could still
    // compare equal.
    ASSERT_EQ(a->pixels.size(), 640u * 360u);
    EXPECT_TRUE(a->pixels == b->pixels);
    // Releases the window's renderer while both the world it is attached to and the window are
    // still alive.
    onWindow.reset();
}

TEST_F(WindowTest, PollForwardsEventsToInputAndReturnsAppEvents) {
    Input input;
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 12, click.button.y = 34;
    // SDL copies the event into its queue, so the local variable need not outlive the call.
    SDL_PushEvent(&click);
    SDL_Event quit = plainEvent(SDL_QUIT);
    SDL_PushEvent(&quit);
    input.beginFrame();
    std::vector<AppEvent> events = window->pollEvents(input);
    // Searches the list instead of comparing it whole, because the queue may also hold events SDL
    // raised itself when the window was made.
    EXPECT_NE(std::find(events.begin(), events.end(), AppEvent::QuitRequested), events.end());
    ASSERT_FALSE(input.pointerEvents().empty());
    EXPECT_EQ(input.pointerEvents().back().position, (Vec2{12, 34}));
}

TEST_F(WindowTest, F11AndAltEnterToggleFullscreen) {
    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    // The starting mode is read rather than assumed; the first shortcut must flip it and the
    // second must bring it back.
    bool before = window->fullscreen();
    window->handle(f11);
    EXPECT_NE(window->fullscreen(), before);
    SDL_Event altEnter{};
    altEnter.type = SDL_KEYDOWN;
    altEnter.key.keysym.sym = SDLK_RETURN;
    altEnter.key.keysym.mod = KMOD_LALT;
    window->handle(altEnter);
    EXPECT_EQ(window->fullscreen(), before);
    altEnter.key.keysym.mod = KMOD_NONE;  // plain Enter is the game's
    window->handle(altEnter);
    EXPECT_EQ(window->fullscreen(), before);
}

}  // namespace
