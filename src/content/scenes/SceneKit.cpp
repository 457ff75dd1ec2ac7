/*
 * Builds the camera, sticks, labels, buttons and panels that scenes put together, and defines the
 * small components that run them afterwards. The builders create objects in the given world,
 * attach engine and game components, and hand back references for the caller to wire further.
 * Larger pieces are made from smaller ones: the duel camera starts from the main camera and then
 * takes on the fight effects, and the result panel and the back button use the common label and
 * button builders. The components take over once the scene runs, finding the fighters' heads,
 * answering Escape and correcting the camera's height.
 */
#include "content/scenes/SceneKit.hpp"

#include "content/effects/Effects.hpp"
#include "content/enemies/PaintAhead.hpp"
#include "content/fighters/weapons/Weapons.hpp"
#include "content/scenes/HubArt.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIRect.hpp"
#include "game/combat/CameraPos.hpp"
#include "game/combat/SmoothCamera.hpp"
#include "game/frontend/FXBTN.hpp"
#include "game/frontend/SetJoy.hpp"
#include "game/frontend/SoundSettings.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "game/state/Names.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {

namespace {
constexpr eng::Color kInk = eng::Color::rgb(0x1B1B24);
}

eng::GameObject& buildMainCamera(eng::World& w, float size) {
    eng::GameObject& camera = w.create("Main Camera");
    camera.setPosition({0, 4});
    // Scenes are laid out for 16:9; a narrower window, such as an upright phone, sees all of
    // that width with sky above and floor below instead of losing the sides.
    camera.addComponent<eng::Camera>(size).narrowestAspect = 16.0f / 9.0f;
    return camera;
}

int storedSetting(const eng::World& w, std::string_view key) {
    return hf::storedInt(w, key);
}

namespace {

eng::GameObject& stickAt(eng::World& w, eng::GameObject& parent, const std::string& name,
                         const char* horizontalAxis, const char* verticalAxis, int side) {
    // Offsets grow rightwards and downwards, so a stick in either bottom corner needs -40 to move
    // up, while the sign of x flips with the side to bring it 40 units inwards.
    eng::Vec2 anchor = side < 0 ? eng::anchor::bottomLeft : eng::anchor::bottomRight;
    eng::Vec2 offset{side < 0 ? 40.0f : -40.0f, -40};
    eng::GameObject& stick =
        eng::createElement(w, name, parent, eng::RectDef::at(anchor, offset, {300, 300}));
    stick.addComponent<eng::Joystick>(horizontalAxis, verticalAxis);
    return stick;
}

}  // namespace

eng::GameObject& buildJoystick(eng::World& w, eng::GameObject& canvas, const char* name,
                               const char* horizontalAxis, const char* verticalAxis, int side) {
    if (side != 0) return stickAt(w, canvas, name, horizontalAxis, verticalAxis, side);
    // Both sides are built; SetJoy keeps the one "Joy" asks for when the scene starts.
    eng::GameObject& holder = eng::createElement(w, name, canvas, eng::RectDef::fill());
    auto& choice = holder.addComponent<hf::SetJoy>();
    // Both sticks publish the same pair of axes, so just one of them may be active at a time.
    choice.LJ = &stickAt(w, holder, std::string(name) + "L", horizontalAxis, verticalAxis, -1);
    choice.RJ = &stickAt(w, holder, std::string(name) + "R", horizontalAxis, verticalAxis, 1);
    // Right from the start, so that nothing sees the hidden one live before the first frame.
    bool right = storedSetting(w, hf::keys::kJoy) != 0;
    choice.RJ->setActive(right);
    choice.LJ->setActive(!right);
    return holder;
}

std::vector<eng::ObjectRef> countInSticks(eng::GameObject& first, eng::GameObject* second) {
    // A holder gives its two sticks; a stick built for a forced side has no SetJoy and stands in
    // for both, so the list keeps four entries.
    auto sides = [](eng::GameObject& stick) -> std::pair<eng::ObjectRef, eng::ObjectRef> {
        if (auto* choice = stick.getComponent<hf::SetJoy>()) return {choice->LJ, choice->RJ};
        return {&stick, &stick};
    };
    auto [a, b] = sides(first);
    // Without a second stick the first pair is repeated. Two forced sticks A and B give A, A, B,
    // B; one holder gives left, right, left, right.
    auto [c, d] = second ? sides(*second) : std::make_pair(a, b);
    return {a, b, c, d};
}

eng::Text& buildLabel(eng::World& w, eng::GameObject& parent, const char* name, eng::Vec2 anchor,
                      eng::Vec2 position, eng::Vec2 size, std::string text, float fontSize) {
    eng::GameObject& o =
        eng::createElement(w, name, parent, eng::RectDef::at(anchor, position, size));
    auto& t = o.addComponent<eng::Text>(std::move(text), fontSize);
    t.outlineColor = kInk;
    t.outlineWidth = 3;
    t.bold = true;
    return t;
}

// The handler is a "Type.Method" name, such as "BackToHub.Leave", and has to match a registration
// made through eng::Handlers.
eng::GameObject& buildButton(eng::World& w, eng::GameObject& parent, const char* name,
                             eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size,
                             std::string label, const char* handler) {
    eng::GameObject& button =
        eng::createElement(w, name, parent, eng::RectDef::at(anchor, position, size));
    auto& face = button.addComponent<eng::Panel>(eng::Color::rgb(0xF2A541));
    face.cornerRadius = 18;
    face.borderWidth = 4;
    face.borderColor = kInk;
    button.addComponent<eng::Button>(handler);
    // This must come after the Button is added, because addClickSound looks that component up and
    // does nothing without it.
    addClickSound(button);
    // The font starts at half the button's height, so a button 80 high gets size 40, and shrinks
    // when a longer label would not fit the inset rectangle.
    auto& text = eng::createElement(w, "Label", button, eng::RectDef::fill(6))
                     .addComponent<eng::Text>(std::move(label), size.y * 0.5f);
    text.bold = true;
    text.shrinkToFit = true;
    text.outlineColor = kInk;
    text.outlineWidth = 2;
    return button;
}

void addClickSound(eng::GameObject& button) {
    hf::registerClickSoundHandlers();
    auto* clickable = button.getComponent<eng::Button>();
    // An FXBTN already present means that the click is wrapped; wrapping it again would play the
    // sound twice for one click.
    if (!clickable || button.getComponent<hf::FXBTN>()) return;
    auto& source = button.addComponent<eng::AudioSource>(buttonClickClip());
    source.group = hf::kEffectsGroup;
    eng::Ref<hf::FXBTN> fx = &button.addComponent<hf::FXBTN>();
    // The earlier action is moved into the new closure before the closure takes its place, so it
    // still runs, after the sound. Code that assigns onClick later replaces the wrapper and loses
    // the sound, so such an action has to be set before this call. The component is tested at
    // click time, because the closure may outlive it.
    clickable->onClick = [fx, then = std::move(clickable->onClick)] {
        if (fx) fx->BTNClick();
        if (then) then();
    };
}

void buildFightEffects(eng::World& w, eng::GameObject& camera) {
    auto* names = camera.getComponent<hf::SmoothCamera>();
    if (!names) {
        names = &camera.addComponent<hf::SmoothCamera>();
        names->setEnabled(false);
    }
    // The names are written to an existing SmoothCamera as well, whose enabled state stays as it
    // was.
    setEffectTemplateNames(*names);
    paintAheadOn(camera).addFightEffects();
    w.instantiate(effects::kKickSound);
    buildGunSound(w);
}

eng::GameObject& buildDuelCamera(eng::World& w, float baseSize) {
    // Size 5 is just the starting view; the framing's own lower size comes from baseSize.
    eng::GameObject& camera = buildMainCamera(w, 5);
    camera.addComponent<hf::CameraPos>().baseSize = baseSize;
    camera.addComponent<FrameDuelists>();
    camera.addComponent<KeepViewAboveFloor>();
    buildFightEffects(w, camera);
    return camera;
}

ResultPanel buildResultPanel(eng::World& w, eng::GameObject& canvas, const char* name,
                             std::string_view titleId, eng::Color titleColour,
                             std::string_view lineId) {
    ResultPanel r;
    r.panel = &eng::createElement(w, name, canvas,
                                  eng::RectDef::at(eng::anchor::center, {0, -40}, {440, 210}));
    auto& face = r.panel->addComponent<eng::Panel>(eng::Color::rgb(0x1B1B24, 0.82f));
    face.cornerRadius = 22;
    face.borderWidth = 5;
    face.borderColor = titleColour;
    r.title = &buildLabel(w, *r.panel, "Title", eng::anchor::top, {0, 20}, {420, 110}, "", 92);
    r.title->color = titleColour;
    r.title->shrinkToFit = true;
    r.line = &buildLabel(w, *r.panel, "Line", eng::anchor::top, {0, 140}, {420, 44}, "", 30);
    r.line->shrinkToFit = true;
    // A text with an empty id stays blank and unbound to any translation, which leaves it free for
    // a script to write.
    if (!titleId.empty()) hf::localize(*r.title, titleId);
    if (!lineId.empty()) hf::localize(*r.line, lineId);
    r.panel->setActive(false);
    return r;
}

// The heads are looked up once, when the component starts. Fighters therefore have to exist by
// then; one created later, or a replacement, is not picked up here.
void FrameDuelists::onStarted() {
    auto* framing = gameObject().getComponent<hf::CameraPos>();
    if (!framing) return;
    framing->t1 = world().find(hf::names::kP1Head);
    framing->t2 = world().find(hf::names::kP2Head);
    framing->cam = &gameObject();
}

void BackToHub::onFrame() {
    // A world may have no input, so the pointer is tested before any key is read.
    const eng::Input* input = world().input();
    if (input && input->keyDown(eng::Key::Escape)) Leave();
}

void BackToHub::Leave() {
    world().loadScene(std::string(hf::scenes::kMenu));
}

eng::GameObject& buildBackToHub(eng::World& w, eng::GameObject& canvas) {
    canvas.addComponent<BackToHub>();
    // The registered type and method names together form the "BackToHub.Leave" that the button
    // below is given; renaming one side alone breaks the button.
    eng::Handlers::add<BackToHub>("BackToHub", "Leave", &BackToHub::Leave);
    eng::GameObject& button = buildButton(w, canvas, "BackButton", eng::anchor::topRight, {-64, 64},
                                          {80, 80}, "", "BackToHub.Leave");
    // Half of the 80 unit side, which turns the rounded square into a circle.
    button.getComponent<eng::Panel>()->cornerRadius = 40;
    eng::GameObject& icon = eng::createElement(w, "Icon", button, eng::RectDef::fill(16));
    // The icon lies over the button, so it must let pointers through for taps on it to reach the
    // button.
    icon.addComponent<eng::Image>(hubart::icon(hubart::Icon::Back)).blocksPointers = false;
    return button;
}

void PanelBacks::onFrame() {
    const eng::Input* input = world().input();
    if (!input || !input->keyDown(eng::Key::Escape)) return;
    // The search runs from the last entry back and stops at the first panel that is shown, so one
    // press of Escape acts on one panel. Entries whose panel or button is gone are skipped.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->panel && it->panel->activeInHierarchy() && it->button) {
            if (auto* b = it->button->getComponent<eng::Button>()) b->click();
            return;
        }
}

// Climbs to the topmost parent, so that all panels under one root share a single PanelBacks; with
// one each, a single Escape could press several buttons.
void backOnEscape(eng::GameObject& panel, eng::GameObject& button) {
    eng::GameObject* canvas = &panel;
    while (canvas->parent()) canvas = canvas->parent();
    auto* backs = canvas->getComponent<PanelBacks>();
    if (!backs) backs = &canvas->addComponent<PanelBacks>();
    // Entries keep the order of the calls, so panels have to be registered in drawing order, the
    // topmost last.
    backs->entries.push_back({&panel, &button});
}

void KeepViewAboveFloor::onFrame() {
    auto* camera = gameObject().getComponent<eng::Camera>();
    if (!camera) return;
    eng::Vec2 p = gameObject().position();
    // The orthographic size is half the view's height, so the lower edge lies that far below the
    // centre. With size 5 and a limit of -1.5 the centre may not go below 3.5: a camera at 4
    // stays, one at 3 is lifted to 3.5. Zooming out raises the limit, which is why it is worked
    // out again each frame.
    float lowestCentre = lowestVisibleY + camera->orthographicSize;
    if (p.y < lowestCentre) gameObject().setPosition({p.x, lowestCentre});
}

}  // namespace content
