#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.hpp"
#include "engine/input/Controls.hpp"

union SDL_Event;

namespace eng {

// Keys the game reacts to as key-down events (axes come from the keyboard separately).
enum class Key { Escape, Back, Enter, Space, F11, P, Backspace };

// A pointer (mouse button or finger) in window pixel coordinates.
struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    int pointerId = 0;  // 0 for the mouse, 1 + finger index for touches
    Vec2 position;      // window pixels, origin top-left
};

// Named axes and per-frame events. The platform feeds SDL events in; scripts read axes by name.
//  "Horizontal", "Vertical":   both players' steering keys (WASD and the arrows unless rebound),
//                              the first gamepad's left stick and bound buttons, and the virtual
//                              axes of the same names published by on-screen joysticks.
//  "Horizontal2", "Vertical2": the second gamepad's left stick and bound buttons, and the second
//                              on-screen joystick.
//  "SplitHorizontal1" ... "SplitVertical2": one player's own keys and pad, for two players on one
//                              keyboard.
//  "SplitHorizontal1", "SplitVertical1": WASD and the first gamepad's left stick, and
//  "SplitHorizontal2", "SplitVertical2": the arrow keys and the second gamepad's left stick, for
//                              two players on one keyboard (no on-screen joystick feeds them).
// When several sources drive one axis, the one with the largest magnitude wins.
class Input {
  public:
    // The axes above; a name outside them always reads 0.
    static constexpr std::array<std::string_view, 8> kAxisNames = {
        "Horizontal",       "Vertical",       "Horizontal2",      "Vertical2",
        "SplitHorizontal1", "SplitVertical1", "SplitHorizontal2", "SplitVertical2"};

    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    float axis(std::string_view name) const;  // in [-1, 1]; 0 for unknown names
    // The two families of sources apart, for controls that push once per family: the keys and
    // gamepads (and an automation override, which stands for a held key), and the on-screen
    // joysticks' virtual axes.
    float deviceAxis(std::string_view name) const;
    float virtualAxis(std::string_view name) const;
    bool keyDown(Key key) const;  // pressed during this frame (Backspace also on key repeat)
    // UTF-8 text typed during this frame, in order (the system's keyboard or input method).
    const std::string& typedText() const { return typed_; }
    // Asks the system for text entry: on a phone this brings up its on-screen keyboard. Only
    // while a window exists; harmless otherwise.
    void setTextEntry(bool on);
    bool textEntry() const { return textEntry_; }
    const std::vector<PointerEvent>& pointerEvents() const { return pointers_; }

    // Virtual axes, published by on-screen joysticks every frame they are held.
    void setVirtualAxis(std::string_view name, float value);
    // Overrides an axis until cleared (automation scripts and bots); NaN-free values only.
    void setScriptAxis(std::string_view name, float value);
    void clearScriptAxes();

    // Platform side.
    void beginFrame();  // forgets last frame's key-downs and pointer events
    void handleEvent(const SDL_Event& event);
    // A key-down from outside (automation, Android back); Back raises Escape as well.
    void pressKey(Key key);
    void pushPointer(const PointerEvent& event);
    // Text typed from outside (automation, tests), as if the keyboard had produced it.
    void pushText(std::string_view utf8) { typed_.append(utf8); }
    // Touch coordinates arrive normalised; they become pixels of a window of this size (window
    // coordinates, like the mouse). Also kept up to date by SDL_WINDOWEVENT_SIZE_CHANGED.
    void setWindowSize(int width, int height);
    // Reads a community game-controller mapping database; false with a log line when unreadable.
    bool loadGamepadMappings(const std::string& file);
    int gamepadCount() const;  // pads holding a player slot (0, 1 or 2)

    // The players' steering keys and pad buttons; changes apply from the next reading on.
    Controls& controls();
    const Controls& controls() const;
    // The first key (SDL scancode) that went down this frame, 0 for none; repeats excluded.
    int firstKeyDown() const;
    // The first button that went down this frame on the pad of `player`, -1 for none.
    int firstPadButtonDown(int player) const;
    // SDL instance id of the pad playing as player 0 or 1, or -1 when that slot is free.
    int gamepadInstance(int player) const;

    // Stick readings nearer the centre than this count as centred; the rest is stretched to 0..1.
    static constexpr float kStickDeadZone = 0.2f;

  private:
    struct Impl;
    Impl* impl_;
    std::vector<PointerEvent> pointers_;
    std::string typed_;
    bool textEntry_ = false;
};

}  // namespace eng
