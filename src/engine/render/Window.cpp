/*
 * Opens the game's SDL window, reports its size and mode, and turns SDL events into app events.
 * pollEvents drains the queue: each event goes to Input first, then to handle, which acts on the
 * fullscreen keys and passes it on to translateAppEvent. A window holds one reference on SDL's
 * video subsystem from create until its destructor, so taking and giving back must stay balanced.
 */
#include "engine/render/Window.hpp"

#include <SDL.h>

#include "engine/Log.hpp"
#include "engine/input/Input.hpp"

namespace eng {

// The switch has no default, so a compiler can warn when a new AppEvent is left out; the last
// return only catches values outside the enum.
const char* toString(AppEvent e) {
    switch (e) {
        case AppEvent::QuitRequested:
            return "QuitRequested";
        case AppEvent::Terminating:
            return "Terminating";
        case AppEvent::LowMemory:
            return "LowMemory";
        case AppEvent::FocusLost:
            return "FocusLost";
        case AppEvent::FocusGained:
            return "FocusGained";
        case AppEvent::Minimized:
            return "Minimized";
        case AppEvent::WillEnterBackground:
            return "WillEnterBackground";
        case AppEvent::DidEnterBackground:
            return "DidEnterBackground";
        case AppEvent::WillEnterForeground:
            return "WillEnterForeground";
        case AppEvent::DidEnterForeground:
            return "DidEnterForeground";
        case AppEvent::Resized:
            return "Resized";
        case AppEvent::RenderDeviceReset:
            return "RenderDeviceReset";
    }
    return "?";
}

// Works in two steps because e.window is the valid union member only for SDL_WINDOWEVENT: that
// case alone breaks out to the second switch, and the others return from the first.
std::optional<AppEvent> translateAppEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            return AppEvent::QuitRequested;
        case SDL_APP_TERMINATING:
            return AppEvent::Terminating;
        case SDL_APP_LOWMEMORY:
            return AppEvent::LowMemory;
        case SDL_APP_WILLENTERBACKGROUND:
            return AppEvent::WillEnterBackground;
        case SDL_APP_DIDENTERBACKGROUND:
            return AppEvent::DidEnterBackground;
        case SDL_APP_WILLENTERFOREGROUND:
            return AppEvent::WillEnterForeground;
        case SDL_APP_DIDENTERFOREGROUND:
            return AppEvent::DidEnterForeground;
        case SDL_RENDER_DEVICE_RESET:
        case SDL_RENDER_TARGETS_RESET:
            return AppEvent::RenderDeviceReset;
        case SDL_WINDOWEVENT:
            break;
        default:
            return std::nullopt;
    }
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return AppEvent::FocusLost;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return AppEvent::FocusGained;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return AppEvent::Minimized;
        // SIZE_CHANGED follows every change of the size, RESIZED only those the user made.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return AppEvent::Resized;
        // Closing the last window also queues SDL_QUIT, which is the one quit request reported.
        default:
            return std::nullopt;
    }
}

std::unique_ptr<Window> Window::create(const WindowDef& def) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::error(std::string("No video: ") + SDL_GetError());
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (def.resizable ? SDL_WINDOW_RESIZABLE : 0) |
                   (def.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* w =
        SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(1, def.width), std::max(1, def.height), flags);
    if (!w) {
        Log::error(std::string("Window could not be created: ") + SDL_GetError());
        // Gives back the reference taken above, since there is no Window whose destructor would do
        // it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w, kMinimumWidth, kMinimumHeight);
    return std::unique_ptr<Window>(new Window(w));
}

// The window has to go before the subsystem behind it. SDL counts subsystem references, so another
// user of video keeps it running.
Window::~Window() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {float(w), float(h)};
}

// Differs from size() on a high-DPI screen: at a scale of 2, a window 1280 units wide reports 2560
// pixels.
Vec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return {float(w), float(h)};
}

// SDL_WINDOW_FULLSCREEN_DESKTOP includes the SDL_WINDOW_FULLSCREEN bit, so a plain non-zero test
// would also accept exclusive fullscreen; the whole mask has to match.
bool Window::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
           SDL_WINDOW_FULLSCREEN_DESKTOP;
}

// A failure is only logged. The mode is not cached here, so the next toggle starts from what SDL
// reports.
void Window::setFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::warn(std::string("Fullscreen could not be ") + (on ? "entered: " : "left: ") +
                  SDL_GetError());
}

std::optional<AppEvent> Window::handle(const SDL_Event& e) {
    // Key repeats are skipped, or holding F11 would flip the mode over and over. The key event
    // still goes on to translateAppEvent, which returns nothing for it.
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
        SDL_Keycode key = e.key.keysym.sym;
        bool altEnter =
            (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
        if (key == SDLK_F11 || altEnter) toggleFullscreen();
    }
    return translateAppEvent(e);
}

std::vector<AppEvent> Window::pollEvents(Input& input) {
    std::vector<AppEvent> events;
    // Touches arrive as fractions of the window; Input needs its size before the first resize.
    Vec2 units = size();
    input.setWindowSize(int(units.x), int(units.y));
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        input.handleEvent(e);
        if (auto app = handle(e)) events.push_back(*app);
    }
    return events;
}

}  // namespace eng
