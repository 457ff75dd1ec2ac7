#pragma once
#include <array>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/input/Controls.hpp"
#include "engine/ui/PageStack.hpp"

namespace eng {
class Input;
class ProgressStore;
class Text;
class World;
}  // namespace eng

namespace hf {

// Puts the bindings stored under "Controls" on the world's input; a damaged entry is logged and
// that action keeps its default.
void applyStoredControls(eng::World& world);

// "Reduce screen shake and flashes" is on ("ReduceFlashes" is 1).
bool reduceFlashes(const eng::World& world);

// The controls page of the settings: each player's four steering actions with the key and the
// pad button that do them. Pressing a binding's button waits for the next key (or button of
// that player's pad) and binds it; Back (Escape) gives up waiting, through the page's
// ControlsPage, and so does the page going out of sight. A key or button another action holds
// is refused with a message naming that action, and the wait goes on for another key or button.
// Every change is stored at once.
class ControlsMenu : public eng::Component {
  public:
    struct Row {
        eng::Ref<eng::Text> key, pad;  // the labels of the row's two buttons
    };
    std::array<std::array<Row, eng::kActionCount>, eng::kControlPlayers> rows;
    eng::Ref<eng::Text> Message;  // waiting, refused, reset
    eng::Ref<eng::PageStack> Pages;
    eng::ObjectRef Page;                     // this page, over the settings it is opened from
    eng::ObjectRef FlashOnTxt, FlashOffTxt;  // the two labels of the flashes toggle

    void onStarted() override;
    void onFrame() override;

    // The rows' buttons.
    void listenForKey(int player, eng::Action action);
    void listenForButton(int player, eng::Action action);
    bool listening() const { return listen_ != Listen::None; }
    // Stops waiting for a key or button; false when it was not waiting.
    bool giveUp();

    // Handlers.
    void Open();
    void Close();
    void ResetControls();
    void SetReduceFlashes();

  private:
    enum class Listen { None, Key, Button };

    void refresh();
    void say(std::string_view id, bool withAction = false, eng::BindingOwner owner = {});
    void keep();
    void finish(std::optional<eng::BindingOwner> refusedBy);

    Listen listen_ = Listen::None;
    int player_ = 0;
    eng::Action action_ = eng::Action::Left;
};

// The controls page's part in the page stack: Back while a binding waits only ends the wait.
class ControlsPage : public eng::Page {
  public:
    eng::Ref<ControlsMenu> menu;

    bool takeBack() override { return menu && menu->giveUp(); }
    void onDisabled() override {
        if (menu) menu->giveUp();
    }
};

void registerControlsHandlers();

// How a pad button reads on its label: the d-pad as arrows, the face buttons by their letters.
std::string padButtonLabel(int button);
// How a key reads: the arrows as arrows, the rest as the keyboard's layout prints it (the key
// where US keyboards have W reads "Z" on a French one), or by SDL's name for the place when the
// layout is unknown, as in a run without a window.
std::string keyLabel(int scancode);

// The keys that steer a player, as keyLabel shows them, in the order up, left, down, right:
// "WASD" and "↑←↓→" by default. The texts that tell how to steer take them as "{keys1}" and
// "{keys2}" so that they say what the controls page shows, rebound or not.
std::string steeringKeys(const eng::World& world, int player);
// Localises such a text, with both players' steering keys filled in.
void localizeSteering(eng::Text& text, std::string_view id);

}  // namespace hf
