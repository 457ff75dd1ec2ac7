/*
 * Holds the players' steering keys and gamepad buttons and converts them to and from one line of
 * text. bindings_ is indexed by player and then by action, and the name and owner lookups scan
 * kActions. bindKey() and bindButton() refuse a conflict by returning its present owner instead of
 * taking the input away. save() writes one entry per player and action; load() parses such
 * entries, binds them through the same conflict checks and then fills gaps from the defaults.
 */
#include "engine/input/Controls.hpp"

#include <SDL.h>

namespace eng {
namespace {

constexpr Action kActions[kActionCount] = {Action::Left, Action::Right, Action::Up, Action::Down};

bool validPlayer(int player) {
    return player >= 0 && player < kControlPlayers;
}

// Excludes 0, SDL's unknown scancode, which load() uses to mark an unbound key; validButton()
// likewise shuts out -1.
bool validKey(int scancode) {
    return scancode > SDL_SCANCODE_UNKNOWN && scancode < SDL_NUM_SCANCODES;
}

bool validButton(int button) {
    return button > SDL_CONTROLLER_BUTTON_INVALID && button < SDL_CONTROLLER_BUTTON_MAX;
}

std::optional<Action> actionNamed(std::string_view name) {
    for (Action a : kActions)
        if (name == Controls::actionName(a)) return a;
    return std::nullopt;
}

}  // namespace

const char* Controls::actionName(Action action) {
    switch (action) {
        case Action::Left:
            return "Left";
        case Action::Right:
            return "Right";
        case Action::Up:
            return "Up";
        case Action::Down:
            return "Down";
    }
    return "?";
}

Binding Controls::binding(int player, Action action) const {
    if (!validPlayer(player)) return {};
    return bindings_[size_t(player)][size_t(action)];
}

void Controls::reset() {
    // Each row is indexed by the Action value, so the bindings must stand in the order Left,
    // Right, Up, Down. Both players can have the same pad buttons because button conflicts are
    // checked per player; keys must differ between the players.
    bindings_[0] = {Binding{SDL_SCANCODE_A, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
                    Binding{SDL_SCANCODE_D, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
                    Binding{SDL_SCANCODE_W, SDL_CONTROLLER_BUTTON_DPAD_UP},
                    Binding{SDL_SCANCODE_S, SDL_CONTROLLER_BUTTON_DPAD_DOWN}};
    bindings_[1] = {Binding{SDL_SCANCODE_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
                    Binding{SDL_SCANCODE_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
                    Binding{SDL_SCANCODE_UP, SDL_CONTROLLER_BUTTON_DPAD_UP},
                    Binding{SDL_SCANCODE_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN}};
}

std::optional<BindingOwner> Controls::keyOwner(int scancode) const {
    for (int p = 0; p < kControlPlayers; ++p)
        for (Action a : kActions)
            if (bindings_[size_t(p)][size_t(a)].key == scancode) return BindingOwner{p, a};
    return std::nullopt;
}

std::optional<BindingOwner> Controls::buttonOwner(int player, int button) const {
    for (Action a : kActions)
        if (bindings_[size_t(player)][size_t(a)].button == button) return BindingOwner{player, a};
    return std::nullopt;
}

std::optional<BindingOwner> Controls::bindKey(int player, Action action, int scancode) {
    // An invalid player or key changes nothing and also returns nullopt, so a caller that must
    // tell this from success checks the key first, as load() does.
    if (!validPlayer(player) || !validKey(scancode)) return std::nullopt;
    auto owner = keyOwner(scancode);
    // An owner that is this very player and action is no conflict, so binding a key again to where
    // it already sits succeeds.
    if (owner && (owner->player != player || owner->action != action)) return owner;
    bindings_[size_t(player)][size_t(action)].key = scancode;
    return std::nullopt;
}

std::optional<BindingOwner> Controls::bindButton(int player, Action action, int button) {
    if (!validPlayer(player) || !validButton(button)) return std::nullopt;
    auto owner = buttonOwner(player, button);
    if (owner && owner->action != action) return owner;
    bindings_[size_t(player)][size_t(action)].button = button;
    return std::nullopt;
}

std::string Controls::keyName(int scancode) {
    if (!validKey(scancode)) return "";
    return SDL_GetScancodeName(SDL_Scancode(scancode));
}

std::string Controls::buttonName(int button) {
    if (!validButton(button)) return "";
    const char* name = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(button));
    return name ? name : "";
}

std::string Controls::save() const {
    std::string out;
    for (int p = 0; p < kControlPlayers; ++p)
        for (Action a : kActions) {
            const Binding& b = bindings_[size_t(p)][size_t(a)];
            if (!out.empty()) out += ';';
            // An unbound key or button is written as an empty name, which load() skips and later
            // tries to fill with the default.
            out += "P" + std::to_string(p + 1) + "." + actionName(a) + "=" + keyName(b.key) + "|" +
                   buttonName(b.button);
        }
    return out;
}

namespace {

struct Entry {
    int player = -1;
    std::optional<Action> action;
    std::string key, button;
};

// "P2.Up=Keypad 8|dpup"; the player is -1 when the entry is not of that shape.
Entry parseEntry(std::string_view item) {
    Entry e;
    // Taking the first '=' and the last '|' lets a key name hold either: "P1.Left==|dpleft" has eq
    // = 7 and bar = 9, so the key is "=".
    size_t dot = item.find('.'), eq = item.find('='), bar = item.rfind('|');
    // The dot must be at index 2, which limits the player to one character. A bar before the '='
    // is refused because the key length bar - eq - 1 would wrap around.
    if (item.size() < 2 || item[0] != 'P' || dot != 2 || eq == std::string_view::npos ||
        bar == std::string_view::npos || bar < eq)
        return e;
    if (item[1] == '1' || item[1] == '2') e.player = item[1] - '1';
    e.action = actionNamed(item.substr(dot + 1, eq - dot - 1));
    e.key = std::string(item.substr(eq + 1, bar - eq - 1));
    e.button = std::string(item.substr(bar + 1));
    return e;
}

}  // namespace

Controls Controls::load(std::string_view text, std::string* problems) {
    // From empty, so that a stored swap (W for down, S for up) is not refused against the
    // defaults it replaces; actions the text leaves unbound get their default afterwards.
    Controls c;
    const Controls defaults;
    for (auto& player : c.bindings_) player.fill(Binding{0, -1});
    auto problem = [problems](std::string_view item, const char* why) {
        if (problems) *problems += "'" + std::string(item) + "': " + why + "\n";
    };
    while (!text.empty()) {
        size_t end = text.find(';');
        std::string_view item = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (item.empty()) continue;
        Entry e = parseEntry(item);
        if (e.player < 0 || !e.action) {
            problem(item, "not a binding of player 1 or 2 to Left, Right, Up or Down");
            continue;
        }
        // Key and button are judged separately, so a bad key name is reported while the entry's
        // button can still be bound.
        if (!e.key.empty()) {
            int key = SDL_GetScancodeFromName(e.key.c_str());
            if (!validKey(key))
                problem(item, "unknown key");
            else if (c.bindKey(e.player, *e.action, key))
                problem(item, "that key already steers another action");
        }
        if (!e.button.empty()) {
            int button = SDL_GameControllerGetButtonFromString(e.button.c_str());
            if (!validButton(button))
                problem(item, "unknown gamepad button");
            else if (c.bindButton(e.player, *e.action, button))
                problem(item, "that button already steers another action");
        }
    }
    for (int p = 0; p < kControlPlayers; ++p)
        for (Action a : kActions) {
            Binding& b = c.bindings_[size_t(p)][size_t(a)];
            Binding d = defaults.binding(p, a);
            // A default is used only if its input is still free. With just "P1.Up=S|" stored,
            // Down's default S already belongs to Up, so Down keeps key 0 and stays unbound.
            if (b.key == 0 && !c.keyOwner(d.key)) b.key = d.key;
            if (b.button < 0 && !c.buttonOwner(p, d.button)) b.button = d.button;
        }
    return c;
}

}  // namespace eng
