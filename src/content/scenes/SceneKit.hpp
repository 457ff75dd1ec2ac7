#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"

namespace eng {
class GameObject;
class World;
class Text;
}  // namespace eng

// Pieces the fight scenes share: camera, joysticks, labels, and small scene glue.
namespace content {

eng::GameObject& buildMainCamera(eng::World& world, float orthographicSize);

// A stored setting, 0 when the world has no store (the game's one reading, hf::storedInt).
int storedSetting(const eng::World& world, std::string_view key);

// An on-screen stick publishing the given axes, on the side the "Joy" setting asks for
// (0 left, 1 right): an object `name` holding a stick on each side ("<name>L", "<name>R") and
// SetJoy, which shows one of them. A forced `side` (-1 left, +1 right) builds that stick alone,
// named `name`.
eng::GameObject& buildJoystick(eng::World& world, eng::GameObject& canvas, const char* name,
                               const char* horizontalAxis, const char* verticalAxis, int side = 0);

// The four joystick parts a count-in hides until the fight: the first player's stick (both sides
// of a holder that follows "Joy"), twice, then the second player's, or the first's again.
std::vector<eng::ObjectRef> countInSticks(eng::GameObject& first,
                                          eng::GameObject* second = nullptr);

eng::Text& buildLabel(eng::World& world, eng::GameObject& parent, const char* name,
                      eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size, std::string text,
                      float fontSize);

// Gives a button its click: an AudioSource with the interface's click sound and FXBTN, which plays
// it (when "SFX" allows) each time the button is clicked, before the button's own action.
void addClickSound(eng::GameObject& button);

// A rounded button with a bold label calling the named handler.
eng::GameObject& buildButton(eng::World& world, eng::GameObject& parent, const char* name,
                             eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size,
                             std::string label, const char* handler);

// What every fight scene needs for its hits: the camera's SmoothCamera carries the effect template
// names that the limbs take at creation (a SmoothCamera is added switched off when the camera has
// none, so it only carries them), and the hit-sound and shot-sound players are in the scene; the
// hit pictures and the blood are painted ahead in the first frames (see PaintAhead). Call it
// before the fighters are built.
void buildFightEffects(eng::World& world, eng::GameObject& camera);

// A small centred panel with a large title and a line under it, both translations (nothing
// when an id is empty), hidden until a script shows it.
struct ResultPanel {
    eng::GameObject* panel = nullptr;
    eng::Text* title = nullptr;
    eng::Text* line = nullptr;
};
ResultPanel buildResultPanel(eng::World& world, eng::GameObject& canvas, const char* name,
                             std::string_view titleId, eng::Color titleColour,
                             std::string_view lineId);

// The main camera of a fight of two fighters: CameraPos frames both heads, from `baseSize` as
// they close in (FrameDuelists points it at them), the view never sinks below the floor, and the
// camera carries the fight effects.
eng::GameObject& buildDuelCamera(eng::World& world, float baseSize);

// Points the main camera's two-target framing at the fighters once they exist: the spawner
// creates them in the scene's own set-up, after the camera was built.
class FrameDuelists : public eng::Component {
  public:
    void onStarted() override;
};

// The way back to the hub from a scene that has no panel of its own for it (the sandboxes and
// the gallery): Escape, and the round arrow button buildBackToHub puts in the top-right corner.
class BackToHub : public eng::Component {
  public:
    void onFrame() override;
    void Leave();
};
eng::GameObject& buildBackToHub(eng::World& world, eng::GameObject& canvas);

// Back (Escape) on the panels a fight scene shows before its fight, where the controller's pause
// is not open yet and Escape did nothing: it presses the top shown panel's own way back (its
// menu or back button), as a tap would. Fight, pause and result keep the controller's Escape.
class PanelBacks : public eng::Component {
  public:
    struct Entry {
        eng::ObjectRef panel, button;
    };
    std::vector<Entry> entries;  // in drawing order: the last shown one is on top
    void onFrame() override;
};
// Registers `button` as the way back of `panel`, on the canvas the panel lies in.
void backOnEscape(eng::GameObject& panel, eng::GameObject& button);

// Keeps the view from sinking below the arena's floor: the framing scripts aim at heads, which
// may lie close to the floor, and nothing but the ground is drawn below it.
class KeepViewAboveFloor : public eng::Component {
  public:
    float lowestVisibleY = -1.5f;
    void onFrame() override;
};

}  // namespace content
