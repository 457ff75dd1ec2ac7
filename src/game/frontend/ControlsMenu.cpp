/*
 * Rebinds the players' keys and pad buttons from a page, and names those keys for other texts. A
 * listenFor call sets which row waits; onFrame then offers the first key or button pressed to the
 * input's controls, and finish either keeps the row waiting after a refusal or saves and redraws.
 * The live bindings sit in the world's Input and the store holds them as one string, which
 * applyStoredControls loads back. refresh rebuilds the labels from the live bindings and shows the
 * flash setting.
 */
#include "game/frontend/ControlsMenu.hpp"

#include <SDL.h>

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {
namespace {

const char* actionId(eng::Action a) {
    switch (a) {
        case eng::Action::Left:
            return "controls.left";
        case eng::Action::Right:
            return "controls.right";
        case eng::Action::Up:
            return "controls.up";
        case eng::Action::Down:
            return "controls.down";
    }
    return "";
}

void setShown(const eng::ObjectRef& o, bool shown) {
    if (o) o->setActive(shown);
}

// The rows' labels show key and button names, which read the same in every language; the
// placeholder while waiting is a word and so goes through the table.
void show(const eng::Ref<eng::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

// Replaces the whole set of live bindings with the stored one. Without an input or a store the
// live set stays as it is.
void applyStoredControls(eng::World& world) {
    eng::Input* input = world.input();
    const eng::ProgressStore* store = world.store();
    if (!input || !store) return;
    std::string problems;
    input->controls() = eng::Controls::load(store->getString(keys::kControls), &problems);
    if (!problems.empty())
        eng::Log::warn("Controls: stored bindings skipped, their defaults kept:\n" + problems);
}

bool reduceFlashes(const eng::World& world) {
    return world.store() && world.store()->getInt(keys::kReduceFlashes) == 1;
}

// A scancode is a key's position, so the label comes from the current layout: the position of W on
// a US keyboard reads "Z" on a French one. Arrows get symbols, and a key the layout has no name
// for falls back to the name Controls gives it.
std::string keyLabel(int scancode) {
    switch (scancode) {
        case SDL_SCANCODE_LEFT:
            return "←";
        case SDL_SCANCODE_RIGHT:
            return "→";
        case SDL_SCANCODE_UP:
            return "↑";
        case SDL_SCANCODE_DOWN:
            return "↓";
        default: {
            SDL_Keycode printed = SDL_GetKeyFromScancode(SDL_Scancode(scancode));
            const char* name = printed != SDLK_UNKNOWN ? SDL_GetKeyName(printed) : "";
            return *name ? std::string(name) : eng::Controls::keyName(scancode);
        }
    }
}

std::string steeringKeys(const eng::World& world, int player) {
    const eng::Controls defaults;
    const eng::Controls& controls = world.input() ? world.input()->controls() : defaults;
    std::string labels[4];
    bool singleCharacters = true;
    // Up, left, down, right is the order in which W, A, S and D read as "WASD".
    const eng::Action order[] = {eng::Action::Up, eng::Action::Left, eng::Action::Down,
                                 eng::Action::Right};
    for (size_t k = 0; k < 4; ++k) {
        labels[k] = keyLabel(controls.binding(player, order[k]).key);
        // One letter or symbol: a name of several bytes that is one UTF-8 character counts too.
        size_t characters = 0;
        // UTF-8 continuation bytes have 10 as their top bits, so only the first byte of a
        // character counts: "←" is E2 86 90, three bytes but one character.
        for (unsigned char c : labels[k]) characters += (c & 0xC0) != 0x80;
        singleCharacters = singleCharacters && characters == 1;
    }
    // "WASD" reads as one word; keys with longer names ("Space", "Keypad 8") need a gap.
    const char* gap = singleCharacters ? "" : " ";
    return labels[0] + gap + labels[1] + gap + labels[2] + gap + labels[3];
}

// Fills {keys1} and {keys2} from the bindings of the moment; a text already shown needs another
// call after a rebind.
void localizeSteering(eng::Text& text, std::string_view id) {
    const eng::World& world = text.world();
    localize(text, id, {{"keys1", steeringKeys(world, 0)}, {"keys2", steeringKeys(world, 1)}});
}

std::string padButtonLabel(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "✚ ←";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "✚ →";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "✚ ↑";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "✚ ↓";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "LB";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "RB";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return "L3";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return "R3";
        default: {
            std::string name = eng::Controls::buttonName(button);
            for (char& c : name) c = char(std::toupper(uint8_t(c)));
            return name;
        }
    }
}

void ControlsMenu::onStarted() {
    refresh();
}

// Rewrites every row, and so also wipes a "waiting" placeholder: whoever wants one must set it
// after this call. Without an input the rows show an empty Binding's labels.
void ControlsMenu::refresh() {
    const eng::Input* input = world().input();
    for (int p = 0; p < eng::kControlPlayers; ++p)
        for (int a = 0; a < eng::kActionCount; ++a) {
            const Row& row = rows[size_t(p)][size_t(a)];
            eng::Binding b = input ? input->controls().binding(p, eng::Action(a)) : eng::Binding{};
            show(row.key, keyLabel(b.key));
            show(row.pad, padButtonLabel(b.button));
        }
    bool reduced = reduceFlashes(world());
    setShown(FlashOnTxt, reduced);
    setShown(FlashOffTxt, !reduced);
}

void ControlsMenu::say(std::string_view id, bool withAction, eng::BindingOwner owner) {
    if (!Message) return;
    if (!withAction) {
        localize(*Message, id);
        return;
    }
    int language = storedLanguage(world().store());
    // Players count from 0 in the bindings and from 1 on screen. The action's name is translated
    // first, since it goes into the message as a finished word.
    localize(*Message, id,
             {{"player", owner.player + 1}, {"action", tr(actionId(owner.action), language)}});
}

void ControlsMenu::listenForKey(int player, eng::Action action) {
    listen_ = Listen::Key;
    player_ = player;
    action_ = action;
    // Before the placeholder goes in, this gives a row that was already waiting its own label
    // back, so one row at most shows as waiting.
    refresh();
    const Row& row = rows[size_t(player)][size_t(action)];
    if (row.key) localize(*row.key, "controls.waiting");
    say("controls.press_key");
}

void ControlsMenu::listenForButton(int player, eng::Action action) {
    listen_ = Listen::Button;
    player_ = player;
    action_ = action;
    refresh();
    const Row& row = rows[size_t(player)][size_t(action)];
    if (row.pad) localize(*row.pad, "controls.waiting");
    say("controls.press_button", true, {player, action});
}

void ControlsMenu::onFrame() {
    eng::Input* input = world().input();
    if (!input || listen_ == Listen::None) return;
    int key = input->firstKeyDown();
    // Never bound: they are Back, which the page stack hands to the page (giveUp).
    if (key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_AC_BACK) return;
    // Key 0 means no key went down in this frame.
    if (listen_ == Listen::Key && key != 0) {
        finish(input->controls().bindKey(player_, action_, key));
    } else if (listen_ == Listen::Button) {
        int button = input->firstPadButtonDown(player_);
        // Button 0 is a real button (A in SDL's numbering), so "none" is a negative number here,
        // unlike the keys' 0.
        if (button >= 0) finish(input->controls().bindButton(player_, action_, button));
    }
}

// True means the Back press was spent on ending the wait, with the old binding kept; false means
// nothing was waiting and the press is still the caller's to use.
bool ControlsMenu::giveUp() {
    if (listen_ == Listen::None) return false;
    listen_ = Listen::None;
    refresh();
    say("controls.hint");
    return true;
}

// An empty refusedBy means the binding was made; otherwise it names the player and action that
// already hold the key or button.
void ControlsMenu::finish(std::optional<eng::BindingOwner> refusedBy) {
    // Read before listen_ is cleared, as it picks both the label and the message of a refusal.
    bool button = listen_ == Listen::Button;
    if (refusedBy) {
        // A key that is taken is no answer: the row keeps waiting for another, and says why.
        const Row& row = rows[size_t(player_)][size_t(action_)];
        if (const eng::Ref<eng::Text>& label = button ? row.pad : row.key)
            localize(*label, "controls.waiting");
        say(button ? "controls.button_taken" : "controls.key_taken", true, *refusedBy);
        return;
    }
    listen_ = Listen::None;
    keep();
    refresh();
    say("controls.saved");
}

// Saves the full set, not just the changed row. Without a store the change lives in the input
// alone.
void ControlsMenu::keep() {
    const eng::Input* input = world().input();
    if (auto* store = world().store(); store && input)
        store->setString(keys::kControls, input->controls().save());
}

void ControlsMenu::Open() {
    // Drops a wait left from an earlier visit, so the first key pressed on the page is not taken
    // as a binding.
    listen_ = Listen::None;
    if (Pages && Page) Pages->push(*Page);
    refresh();
    say("controls.hint");
}

// Leaves the labels alone: a row still showing "waiting" is put right by the refresh in Open.
void ControlsMenu::Close() {
    listen_ = Listen::None;
    if (Pages && Page) Pages->remove(*Page);
}

void ControlsMenu::ResetControls() {
    listen_ = Listen::None;
    if (eng::Input* input = world().input()) input->controls().reset();
    // Must follow the reset, or the old bindings would be saved and return at the next load.
    keep();
    refresh();
    say("controls.reset_done");
}

// Only a stored 1 counts as on, so 1 turns to 0 and anything else to 1. Without a store the
// setting reads as off and cannot be changed.
void ControlsMenu::SetReduceFlashes() {
    if (auto* store = world().store())
        store->setInt(keys::kReduceFlashes, reduceFlashes(world()) ? 0 : 1);
    refresh();
}

void registerControlsHandlers() {
    using C = ControlsMenu;
    eng::Handlers::add<C>("ControlsMenu", "Open", &C::Open);
    eng::Handlers::add<C>("ControlsMenu", "Close", &C::Close);
    eng::Handlers::add<C>("ControlsMenu", "ResetControls", &C::ResetControls);
    eng::Handlers::add<C>("ControlsMenu", "SetReduceFlashes", &C::SetReduceFlashes);
}

}  // namespace hf
