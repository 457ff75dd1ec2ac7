#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The steering actions every player has.
enum class Action { Left, Right, Up, Down };
inline constexpr int kActionCount = 4;
inline constexpr int kControlPlayers = 2;

// Where one action of one player is read: a key of the shared keyboard and a button of that
// player's own gamepad. Keys are SDL scancodes (where the key sits, whatever the layout prints on
// it); buttons are SDL game-controller buttons, -1 for none.
struct Binding {
    int key = 0;
    int button = -1;
    constexpr bool operator==(const Binding&) const = default;
};

// The player and action that already hold a key or a button.
struct BindingOwner {
    int player = 0;
    Action action = Action::Left;
};

// The players' bindings. The defaults are the two halves of the keyboard (W A S D for the first
// player, the arrows for the second) and the d-pad of each player's pad. A key may steer one
// action of one player only, since both players share the keyboard; a button may do one action of
// its player, since each player has a pad of their own.
class Controls {
  public:
    Controls() { reset(); }

    Binding binding(int player, Action action) const;
    void reset();

    // Binds, or names who holds it already and changes nothing.
    std::optional<BindingOwner> bindKey(int player, Action action, int scancode);
    std::optional<BindingOwner> bindButton(int player, Action action, int button);

    // One line, "P1.Left=W|dpleft;P1.Right=D|dpright;...", with SDL's own key and button names.
    std::string save() const;
    // The defaults with every well-formed entry of `text` applied in order; an entry that names
    // an unknown player, action, key or button, or one that would take a key or a button another
    // action holds, is skipped and described in `problems` (a line each).
    static Controls load(std::string_view text, std::string* problems = nullptr);

    static std::string keyName(int scancode);      // "W", "Left", "" for none
    static std::string buttonName(int button);     // "dpleft", "a", "" for none
    static const char* actionName(Action action);  // "Left", "Right", "Up", "Down"

  private:
    std::optional<BindingOwner> keyOwner(int scancode) const;
    std::optional<BindingOwner> buttonOwner(int player, int button) const;

    std::array<std::array<Binding, kActionCount>, kControlPlayers> bindings_;
};

}  // namespace eng
