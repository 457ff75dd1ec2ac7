/*
 * Turns SDL events into input state that the game reads by name. Some of it lasts between frames
 * (held keys and buttons, stick positions, virtual and script axes), while key-downs, pointer
 * events and typed text are one-frame records that beginFrame clears, so beginFrame has to run
 * before a frame's events are fed in. handleEvent stores raw state, and deviceAxis mixes it
 * through the bindings only when asked, which is why a rebinding shows at the next reading. Pads
 * fill two player slots with a queue behind them, and their SDL handles are owned here until
 * unplugging or destruction closes them.
 */
#include "engine/input/Input.hpp"

#include <SDL.h>

#include <array>
#include <bitset>
#include <cmath>
#include <optional>

#include "engine/DataFile.hpp"
#include "engine/Log.hpp"

namespace eng {
namespace {

// Slot numbers are passed to Controls::binding as player numbers, so this must not exceed
// kControlPlayers.
constexpr int kPlayerSlots = 2;

// Copied freely between a slot and the queue. Copying does not reopen the controller, so only one
// stored copy may exist per handle, and padRemoved or ~Input closes it.
struct Pad {
    SDL_JoystickID id = -1;
    SDL_GameController* controller = nullptr;
    float stickX = 0, stickY = 0;  // raw left stick in [-1, 1], SDL's y grows downwards
    // Kept up to date for waiting pads too, so a button held while its pad moves into a slot
    // counts at once.
    std::bitset<SDL_CONTROLLER_BUTTON_MAX> buttons;  // held
};

// A finger is known by its touch device and SDL's finger id, which may be any 64-bit value.
struct Finger {
    SDL_TouchID touch = 0;
    SDL_FingerID finger = 0;
};

// SDL's range is lopsided: -32768 / 32767 falls just below -1, and the clamp brings it back.
float normalizedAxis(Sint16 value) {
    return std::clamp(float(value) / 32767.0f, -1.0f, 1.0f);
}

// A radial dead zone keeps diagonals intact; the remaining travel is stretched back to full range
// so that a stick pushed just past the dead zone moves slowly instead of jumping to 0.2.
Vec2 shapeStick(float x, float y) {
    // For x = 0.6, y = 0 the magnitude is 0.6, scaled is 0.4 / 0.8 = 0.5, and the result is 0.5. A
    // corner reading of (1, 1) has magnitude 1.41; scaled is capped at 1, so each part comes out
    // near 0.71.
    float magnitude = std::sqrt(x * x + y * y);
    // Returning here also keeps a centred stick from dividing by zero below.
    if (magnitude < Input::kStickDeadZone) return {};
    float scaled =
        std::min(1.0f, (magnitude - Input::kStickDeadZone) / (1 - Input::kStickDeadZone));
    float k = scaled / magnitude;
    return {x * k, -y * k};  // the game's vertical axis is +1 for up
}

// The comparison is strict, so on a tie the value kept first stays: 1 followed by -1 remains 1.
// The order of the calls therefore decides between equally strong sources.
void keep(float& best, float value) {
    if (std::fabs(value) > std::fabs(best)) best = value;
}

// Refuses infinities as well as NaN. Clamping would not stop a NaN, which would then be stored and
// handed to every reader of the axis. After a refusal the setters leave the previous value in
// place.
bool validAxisValue(std::string_view name, float value, const char* what) {
    if (std::isfinite(value)) return true;
    Log::warn("Input: ignored a non-finite " + std::string(what) + " axis value for '" +
              std::string(name) + "'");
    return false;
}

}  // namespace

// Holds everything that needs SDL types, so that Input.hpp gets by with a forward declaration of
// SDL_Event.
struct Input::Impl {
    // Indexed by scancode; a bit stays set across frames until the key-up or the loss of focus.
    std::bitset<SDL_NUM_SCANCODES> held;
    // One bit per Key, numbered by its enumerator: Enter is 2, so its bit is 4. Key may not grow
    // past 32 entries.
    uint32_t keyDowns = 0;
    // Entries are overwritten but not removed here, so a publisher has to set 0 to let an axis go.
    // The transparent comparator allows lookups by string_view without building a string.
    std::map<std::string, float, std::less<>> virtualAxes;
    // The presence of an entry is the override, not its value: a stored 0 pins the axis at 0.
    std::map<std::string, float, std::less<>> scriptAxes;
    std::array<std::optional<Pad>, kPlayerSlots> slots;
    std::vector<Pad> waiting;  // pads beyond the second, in plug order, until a slot frees up
    // The position in this vector is the finger's index, so a lifted finger empties its entry
    // instead of being erased, which would renumber the others.
    std::vector<std::optional<Finger>> fingers;
    int windowWidth = 1280, windowHeight = 720;

    Controls controls;
    int firstKey = 0;
    std::array<int, kPlayerSlots> firstButton{-1, -1};

    // The range test must come first: 0 means no key, and the bitset's operator[] does not check
    // its index.
    bool keyHeld(int player, Action a) const {
        int key = controls.binding(player, a).key;
        return key > 0 && key < SDL_NUM_SCANCODES && held[size_t(key)];
    }
    // An empty slot reads as not held, as does the -1 of an unbound button.
    bool buttonHeld(int player, Action a) const {
        int button = controls.binding(player, a).button;
        return slots[size_t(player)] && button >= 0 && button < SDL_CONTROLLER_BUTTON_MAX &&
               slots[size_t(player)]->buttons[size_t(button)];
    }
    // One player's keys, or both players' for the shared axes of the one-player modes.
    float keysHorizontal(int player) const {
        // Opposite keys held together cancel out: 1 - 1 = 0.
        return float(keyHeld(player, Action::Right)) - float(keyHeld(player, Action::Left));
    }
    float keysVertical(int player) const {
        return float(keyHeld(player, Action::Up)) - float(keyHeld(player, Action::Down));
    }
    // Joining the players with "or" before subtracting keeps the shared axes within [-1, 1]: D and
    // the right arrow together give 1, not 2.
    bool anyKeyHeld(Action a) const { return keyHeld(0, a) || keyHeld(1, a); }
    float keyboardHorizontal() const {
        return float(anyKeyHeld(Action::Right)) - float(anyKeyHeld(Action::Left));
    }
    float keyboardVertical() const {
        return float(anyKeyHeld(Action::Up)) - float(anyKeyHeld(Action::Down));
    }
    // A player's pad: the stick, and the bound buttons pushing it all the way.
    float padHorizontal(int player) const {
        // With the stick at 0.5 and the Left button held, the button's -1 is stronger and wins.
        // With no button, or both, the difference is 0 and the stick's value stays.
        float best = stick(player).x;
        keep(best,
             float(buttonHeld(player, Action::Right)) - float(buttonHeld(player, Action::Left)));
        return best;
    }
    float padVertical(int player) const {
        float best = stick(player).y;
        keep(best, float(buttonHeld(player, Action::Up)) - float(buttonHeld(player, Action::Down)));
        return best;
    }
    Vec2 stick(int slot) const {
        return slots[slot] ? shapeStick(slots[slot]->stickX, slots[slot]->stickY) : Vec2{};
    }

    // Looks through the slots and the queue, so waiting pads keep receiving their state. The
    // pointer is good only until a pad is placed or removed, since either can move or reset the
    // entry.
    Pad* findPad(SDL_JoystickID id) {
        for (auto& s : slots)
            if (s && s->id == id) return &*s;
        for (auto& p : waiting)
            if (p.id == id) return &p;
        return nullptr;
    }

    void press(Key key) { keyDowns |= 1u << unsigned(key); }
    void padButton(const SDL_ControllerButtonEvent& e, bool down);

    int fingerIndex(const SDL_TouchFingerEvent& e, bool allocate);
    void padAdded(int deviceIndex);
    void padRemoved(SDL_JoystickID id);
    void place(Pad pad);
};

// Known fingers are searched first, so motion and up events get the index given at the down. If
// fingers 0 and 1 are down and 0 lifts, the next new finger takes 0 again while the other keeps 1.
int Input::Impl::fingerIndex(const SDL_TouchFingerEvent& e, bool allocate) {
    for (size_t i = 0; i < fingers.size(); ++i)
        if (fingers[i] && fingers[i]->touch == e.touchId && fingers[i]->finger == e.fingerId)
            return int(i);
    if (!allocate) return -1;
    // The lowest free index keeps pointer ids small and stable for the duration of a touch.
    for (size_t i = 0; i < fingers.size(); ++i)
        if (!fingers[i]) {
            fingers[i] = Finger{e.touchId, e.fingerId};
            return int(i);
        }
    fingers.push_back(Finger{e.touchId, e.fingerId});
    return int(fingers.size() - 1);
}

void Input::Impl::padButton(const SDL_ControllerButtonEvent& e, bool down) {
    // Guards the bitset index below.
    if (e.button >= SDL_CONTROLLER_BUTTON_MAX) return;
    Pad* pad = findPad(e.which);
    if (!pad) return;
    pad->buttons[e.button] = down;
    // Records only presses on pads that hold a slot, and only the first per frame: the value stays
    // at or above 0 until beginFrame resets it to -1.
    for (int i = 0; i < kPlayerSlots; ++i)
        if (down && slots[size_t(i)] && slots[size_t(i)]->id == e.which &&
            firstButton[size_t(i)] < 0)
            firstButton[size_t(i)] = e.button;
}

// Takes over the open controller in pad and gives it the lowest free slot, or the end of the queue
// when both are taken.
void Input::Impl::place(Pad pad) {
    for (int i = 0; i < kPlayerSlots; ++i)
        if (!slots[i]) {
            // SDL may have no name for the pad and return null, which std::string must not be
            // given.
            const char* name = SDL_GameControllerName(pad.controller);
            Log::info("Input: gamepad '" + std::string(name ? name : "?") + "' plays as player " +
                      std::to_string(i + 1));
            slots[i] = pad;
            return;
        }
    Log::info("Input: an extra gamepad waits for a free player slot");
    waiting.push_back(pad);
}

void Input::Impl::padAdded(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::warn("Input: could not open the gamepad at device index " +
                  std::to_string(deviceIndex) + ": " + SDL_GetError());
        return;
    }
    // The device index is good only for opening; later events name the pad by this instance id.
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (findPad(id)) {
        // SDL reports pads present at start-up as added too; opening again only took a reference.
        SDL_GameControllerClose(controller);
        return;
    }
    // Axis events report changes only, so a stick already pushed when the pad is plugged in has to
    // be read here.
    Pad pad{id, controller,
            normalizedAxis(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX)),
            normalizedAxis(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY))};
    place(pad);
}

void Input::Impl::padRemoved(SDL_JoystickID id) {
    for (int i = 0; i < kPlayerSlots; ++i)
        if (slots[i] && slots[i]->id == id) {
            SDL_GameControllerClose(slots[i]->controller);
            slots[i].reset();
            Log::info("Input: player " + std::to_string(i + 1) + "'s gamepad was unplugged");
            // The other player keeps their slot; a waiting pad takes over the free one.
            if (!waiting.empty()) {
                // Copied out before the erase destroys the original. Pads wait only while both
                // slots are taken, so the slot reset above is the one that place finds; without
                // that reset the pad would go back into the queue.
                Pad next = waiting.front();
                waiting.erase(waiting.begin());
                place(next);
            }
            return;
        }
    for (size_t i = 0; i < waiting.size(); ++i)
        if (waiting[i].id == id) {
            SDL_GameControllerClose(waiting[i].controller);
            // Erasing in place keeps the plug order of the remaining pads.
            waiting.erase(waiting.begin() + long(i));
            return;
        }
}

Input::Input() : impl_(new Impl) {}

Input::~Input() {
    // After SDL_Quit the controllers are already gone and closing them again would touch freed
    // memory.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        for (auto& s : impl_->slots)
            if (s) SDL_GameControllerClose(s->controller);
        for (auto& p : impl_->waiting) SDL_GameControllerClose(p.controller);
    }
    delete impl_;
}

// An override returns before the on-screen joystick is looked at, so nothing can outweigh it.
// Otherwise the stronger family wins, and the devices win a tie.
float Input::axis(std::string_view name) const {
    if (auto it = impl_->scriptAxes.find(name); it != impl_->scriptAxes.end()) return it->second;
    float best = deviceAxis(name);
    keep(best, virtualAxis(name));
    return best;
}

// Looks up the override itself because callers may ask for the device family directly. Keys are
// kept before the pad, so at equal strength the keys decide.
float Input::deviceAxis(std::string_view name) const {
    if (auto it = impl_->scriptAxes.find(name); it != impl_->scriptAxes.end()) return it->second;
    float best = 0;
    if (name == "Horizontal") {
        keep(best, impl_->keyboardHorizontal());
        keep(best, impl_->padHorizontal(0));
    } else if (name == "Vertical") {
        keep(best, impl_->keyboardVertical());
        keep(best, impl_->padVertical(0));
    } else if (name == "Horizontal2") {
        // The second player's plain axes take no keys, since the keys of both players already feed
        // "Horizontal" and "Vertical".
        keep(best, impl_->padHorizontal(1));
    } else if (name == "Vertical2") {
        keep(best, impl_->padVertical(1));
    } else if (name == "SplitHorizontal1" || name == "SplitHorizontal2") {
        // The last character picks the player: "SplitHorizontal2" gives player 1, counted from 0.
        int player = name.back() == '2' ? 1 : 0;
        keep(best, impl_->keysHorizontal(player));
        keep(best, impl_->padHorizontal(player));
    } else if (name == "SplitVertical1" || name == "SplitVertical2") {
        int player = name.back() == '2' ? 1 : 0;
        keep(best, impl_->keysVertical(player));
        keep(best, impl_->padVertical(player));
    }
    return best;
}

float Input::virtualAxis(std::string_view name) const {
    auto it = impl_->virtualAxes.find(name);
    return it == impl_->virtualAxes.end() ? 0 : it->second;
}

bool Input::keyDown(Key key) const {
    return (impl_->keyDowns >> unsigned(key)) & 1u;
}

void Input::setVirtualAxis(std::string_view name, float value) {
    if (!validAxisValue(name, value, "virtual")) return;
    impl_->virtualAxes.insert_or_assign(std::string(name), std::clamp(value, -1.0f, 1.0f));
}

// Values are clamped like real ones, so a script setting 5 reads back as 1.
void Input::setScriptAxis(std::string_view name, float value) {
    if (!validAxisValue(name, value, "script")) return;
    impl_->scriptAxes.insert_or_assign(std::string(name), std::clamp(value, -1.0f, 1.0f));
}

void Input::clearScriptAxes() {
    impl_->scriptAxes.clear();
}

// Held keys, pad state and axes are left alone; they describe what is still the case, not what
// happened in one frame.
void Input::beginFrame() {
    impl_->keyDowns = 0;
    impl_->firstKey = 0;
    impl_->firstButton = {-1, -1};
    pointers_.clear();
    typed_.clear();
}

void Input::pressKey(Key key) {
    impl_->press(key);
    // Back always means Escape too, exactly as the Android back key does through handleEvent.
    if (key == Key::Back) impl_->press(Key::Escape);
}

void Input::pushPointer(const PointerEvent& event) {
    pointers_.push_back(event);
}

// SDL is called only on a change, so the same wish may be repeated every frame. The wish is
// recorded before the video check, so textEntry() reports it even without a window system.
void Input::setTextEntry(bool on) {
    if (on == textEntry_) return;
    textEntry_ = on;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void Input::setWindowSize(int width, int height) {
    // Finger positions are multiplied by this size, so an empty one is refused and the last good
    // size stays.
    if (width <= 0 || height <= 0) return;
    impl_->windowWidth = width;
    impl_->windowHeight = height;
}

namespace {

// Apart from Back, keys are matched by scancode, so by where they sit rather than what the layout
// prints. A key without an entry here can still steer through held.
std::optional<Key> keyFor(const SDL_Keysym& keysym) {
    if (keysym.sym == SDLK_AC_BACK || keysym.scancode == SDL_SCANCODE_AC_BACK) return Key::Back;
    switch (keysym.scancode) {
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_F11:
            return Key::F11;
        case SDL_SCANCODE_P:
            return Key::P;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        default:
            return std::nullopt;
    }
}

}  // namespace

void Input::handleEvent(const SDL_Event& event) {
    Impl& im = *impl_;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            SDL_Scancode sc = event.key.keysym.scancode;
            bool down = event.type == SDL_KEYDOWN;
            // Scancode 0 is left out because a binding uses it for no key.
            if (sc > SDL_SCANCODE_UNKNOWN && sc < SDL_NUM_SCANCODES) im.held[sc] = down;
            // Any key counts here, not just those keyFor knows, so a rebinding screen can take it.
            if (down && !event.key.repeat && im.firstKey == 0) im.firstKey = sc;
            // Held, Backspace goes on deleting, as it does in every text field.
            if (auto key = down ? keyFor(event.key.keysym) : std::nullopt;
                key && (!event.key.repeat || *key == Key::Backspace))
                pressKey(*key);
            break;
        }
        case SDL_TEXTINPUT:
            // Appended, since several text events can arrive within one frame.
            typed_.append(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            // Key-ups are lost while another window has focus; a held arrow must not stick.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) im.held.reset();
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                setWindowSize(event.window.data1, event.window.data2);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL mirrors each touch as a mouse click; the finger events already carry it.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            pushPointer({event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down
                                                           : PointerEvent::Type::Up,
                         0, Vec2(float(event.button.x), float(event.button.y))});
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            pushPointer(
                {PointerEvent::Type::Move, 0, Vec2(float(event.motion.x), float(event.motion.y))});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a down may allocate an index; a stray motion or up must not create a finger.
            int index = im.fingerIndex(event.tfinger, event.type == SDL_FINGERDOWN);
            if (index < 0) break;  // a finger that went down before we were listening
            auto type = event.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                        : event.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                     : PointerEvent::Type::Move;
            // Adding 1 keeps id 0 for the mouse. SDL gives touches as fractions of the window: x =
            // 0.25 at a width of 1280 becomes 320.
            pushPointer({type, 1 + index,
                         Vec2(event.tfinger.x * float(im.windowWidth),
                              event.tfinger.y * float(im.windowHeight))});
            // Freed only after the Up event has been pushed with this index; from here on a new
            // finger may take it.
            if (event.type == SDL_FINGERUP) im.fingers[size_t(index)].reset();
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // In this event the field is a device index, whereas in the removal event below it is
            // an instance id.
            im.padAdded(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            im.padRemoved(event.cdevice.which);
            break;
        case SDL_CONTROLLERAXISMOTION:
            // Only the left stick is stored; motion of the other axes is dropped.
            if (Pad* pad = im.findPad(event.caxis.which)) {
                if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                    pad->stickX = normalizedAxis(event.caxis.value);
                if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                    pad->stickY = normalizedAxis(event.caxis.value);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            im.padButton(event.cbutton, event.type == SDL_CONTROLLERBUTTONDOWN);
            // The pad's A confirms like Enter, so menus work without reaching for the keyboard.
            if (event.type == SDL_CONTROLLERBUTTONDOWN &&
                event.cbutton.button == SDL_CONTROLLER_BUTTON_A && im.findPad(event.cbutton.which))
                pressKey(Key::Enter);
            break;
        default:
            break;
    }
}

bool Input::loadGamepadMappings(const std::string& file) {
    // Read by us, not by SDL, so that a device or a pipe given as the file is refused, not read
    // for ever.
    DataFileText read = readDataFile(file);
    if (!read) {
        Log::warn("Input: could not read gamepad mappings from '" + file + "': " + read.error);
        return false;
    }
    // The stream only borrows the text, so read must outlive the call below, whose last argument
    // has SDL close the stream. Empty text yields no stream and counts as a failure.
    SDL_RWops* rw = SDL_RWFromConstMem(read.text.data(), int(read.text.size()));
    int added = rw ? SDL_GameControllerAddMappingsFromRW(rw, 1) : -1;
    if (added < 0) {
        Log::warn("Input: could not read gamepad mappings from '" + file + "': " + SDL_GetError());
        return false;
    }
    if (added == 0)
        Log::warn("Input: no new gamepad mappings in '" + file +
                  "' (none for this platform, or all known already)");
    else
        Log::info("Input: " + std::to_string(added) + " gamepad mappings added from '" + file +
                  "'");
    // Adding nothing still counts as success, because the file itself was readable.
    return true;
}

// The reference points into impl_ and is valid as long as this Input lives.
Controls& Input::controls() {
    return impl_->controls;
}

const Controls& Input::controls() const {
    return impl_->controls;
}

int Input::firstKeyDown() const {
    return impl_->firstKey;
}

int Input::firstPadButtonDown(int player) const {
    if (player < 0 || player >= kPlayerSlots) return -1;
    return impl_->firstButton[size_t(player)];
}

// Pads waiting in the queue are not counted.
int Input::gamepadCount() const {
    int count = 0;
    for (auto& s : impl_->slots) count += s ? 1 : 0;
    return count;
}

int Input::gamepadInstance(int player) const {
    // The range test has to stand before the slot is indexed.
    if (player < 0 || player >= kPlayerSlots || !impl_->slots[player]) return -1;
    return impl_->slots[player]->id;
}

}  // namespace eng
