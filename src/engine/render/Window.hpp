#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.hpp"

struct SDL_Window;
union SDL_Event;

namespace eng {

class Input;

// What the program loop hears from the operating system, besides input.
enum class AppEvent {
    QuitRequested,  // window closed, Ctrl+C, the system asking the app to quit
    Terminating,    // the system is ending the app now (Android): save at once
    LowMemory,
    FocusLost,
    FocusGained,
    Minimized,            // minimised or hidden: the player cannot see the game
    WillEnterBackground,  // about to be hidden (Android): pause, save
    DidEnterBackground,
    WillEnterForeground,
    DidEnterForeground,  // shown again: resume
    Resized,             // the drawable size changed (resize, fullscreen, DPI change)
    RenderDeviceReset,   // uploaded textures were lost: call Renderer::onDeviceReset
};

const char* toString(AppEvent event);

struct WindowDef {
    std::string title = "Hingefight";
    int width = 1280, height = 720;  // window units; high-DPI screens get more pixels
    bool fullscreen = false;         // desktop fullscreen
    bool resizable = true;
};

// The game's SDL window: resizable, high-DPI aware, desktop fullscreen toggled with F11 or
// Alt+Enter. Initialises SDL's video subsystem for as long as it lives.
class Window {
  public:
    // Null with a log line when SDL has no video or the window cannot be made.
    static std::unique_ptr<Window> create(const WindowDef& def = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Small enough for a phone-shaped 360x640 window on its side or upright.
    static constexpr int kMinimumWidth = 320, kMinimumHeight = 320;

    SDL_Window* sdl() const { return window_; }
    Vec2 size() const;          // window units (what mouse coordinates use)
    Vec2 drawableSize() const;  // pixels
    bool fullscreen() const;
    void setFullscreen(bool fullscreen);
    void toggleFullscreen() { setFullscreen(!fullscreen()); }

    // Drains SDL's queue: every event goes to input.handleEvent, the window's own keys are acted
    // on, and the app events are returned in the order they came.
    std::vector<AppEvent> pollEvents(Input& input);
    // One event: handles the fullscreen keys and returns its app event, if it is one.
    std::optional<AppEvent> handle(const SDL_Event& event);

  private:
    explicit Window(SDL_Window* window) : window_(window) {}
    SDL_Window* window_;
};

// The app event an SDL event stands for, if any (pure; no window needed).
std::optional<AppEvent> translateAppEvent(const SDL_Event& event);

}  // namespace eng
