/*
 * Builds one playable scene from engine parts: a floor between two walls, two chains, a trigger
 * zone and a steerable ball, then a canvas with an info panel, a button and a joystick. Pictures
 * come from the paint cache, so repeated objects share a texture. The physical objects are made
 * before the interface, because the interface looks the trigger zone up by name to hand it its
 * text. The pieces otherwise meet through strings (handler, axis and object names), which have to
 * agree on both sides.
 */
#include "content/sandbox/SandboxScene.hpp"

#include "content/sandbox/SandboxScripts.hpp"
#include "content/scenes/SceneKit.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/PaintCache.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIRect.hpp"
#include "game/frontend/TextLanguage.hpp"

namespace content {
namespace {

using eng::Color;
using eng::Vec2;

constexpr Color kInk = Color::rgb(0x1B1B24);

// Asked for once per link, 14 times in this scene; the cache key makes them all share one picture.
// The body starts 6 pixels in from the canvas edge, which leaves room for the 5-pixel outline.
eng::TexturePtr linkTexture() {
    return eng::paintCache().get("SandboxScene/linkTexture", [] {
        auto tex = eng::Texture::make("sandbox-link", 40, 104);
        tex->roundedRect({6, 6, 28, 92}, 14, Color::rgb(0xF2A541)).outline(5, kInk);
        tex->circle({20, 20}, 5, kInk).circle({20, 84}, 5, kInk);
        return tex;
    });
}

eng::TexturePtr ballTexture() {
    return eng::paintCache().get("SandboxScene/ballTexture", [] {
        auto tex = eng::Texture::make("sandbox-ball", 72, 72);
        tex->circle({36, 36}, 28, Color::rgb(0xE4572E)).outline(5, kInk);
        tex->circle({27, 27}, 8, Color::rgb(0xFFFFFF, 0.6f));
        return tex;
    });
}

eng::TexturePtr floorTexture() {
    return eng::paintCache().get("SandboxScene/floorTexture", [] {
        auto tex = eng::Texture::make("sandbox-floor", 64, 32);
        tex->verticalGradient(Color::rgb(0x76B041), Color::rgb(0x3D6B22));
        tex->rect({0, 0, 64, 5}, Color::rgb(0xA5D86E));
        return tex;
    });
}

// Gets a collider but no Rigidbody, which sets the floor and walls apart from the links and the
// ball.
void solidBox(eng::World& w, const char* name, Vec2 at, Vec2 size, eng::TexturePtr tex) {
    eng::GameObject& o = w.create(name);
    o.setPosition(at);
    o.addComponent<eng::SpriteRenderer>(std::move(tex), size);
    o.addComponent<eng::Collider>(eng::ColliderDef::box(size));
}

// A chain of capsule links hinged end to end; the first one is pinned to the world when asked.
void chain(eng::World& w, const char* name, Vec2 top, int links, bool pinned, float tilt) {
    const Vec2 linkSize{0.4f, 1.0f};
    eng::GameObject* previous = nullptr;
    for (int i = 0; i < links; ++i) {
        eng::GameObject& link = w.create(std::string(name) + "_" + std::to_string(i));
        // Links are spaced 0.9 of their length apart, so neighbours overlap by 0.1 units around
        // the hinge. The step is turned by the same tilt as the links, which keeps the chain
        // straight at the start.
        Vec2 step = Vec2{0, -linkSize.y * 0.9f}.rotated(tilt);
        // The half step puts the first link's upper hinge point, not its centre, on `top`.
        // Untilted, link 0 would be centred 0.45 below `top` and link 1 1.35 below it.
        link.setPosition(top + step * (float(i) + 0.5f));
        link.setRotation(tilt);
        link.addComponent<eng::SpriteRenderer>(linkTexture(), linkSize).sortingOrder = 2;
        link.addComponent<eng::Rigidbody>(eng::RigidbodyDef{.angularDamping = 0.3f});
        link.addComponent<eng::Collider>(eng::ColliderDef::capsule(linkSize));
        eng::HingeDef hinge;
        // The anchor is in the link's own space and must stay half of the 0.9 spacing: 0.45 up
        // from link i's centre is exactly where link i - 1 ends its step. With other values the
        // joints would start out misaligned.
        hinge.anchor = {0, linkSize.y * 0.45f};
        hinge.connected = previous;
        // `previous` is null only for the first link, so a loose chain leaves that one without a
        // joint, while later links are hinged in both cases.
        if (previous || pinned) link.addComponent<eng::HingeJoint>(hinge);
        previous = &link;
    }
}

void world(eng::World& w) {
    eng::GameObject& camera = w.create("Main Camera");
    camera.setPosition({0, 4.5f});
    camera.addComponent<eng::Camera>(6.0f).background = Color::rgb(0x243447);

    // The floor's top lies on y = 0 (centre -1, height 2), and the walls' inner faces are at x =
    // -11 and 11. The other positions in this function count on that.
    solidBox(w, "Floor", {0, -1}, {26, 2}, floorTexture());
    solidBox(w, "WallLeft", {-11.5f, 5}, {1, 14}, floorTexture());
    solidBox(w, "WallRight", {11.5f, 5}, {1, 14}, floorTexture());
    // Eight links reach 7.2 units from the pivot, so even hanging straight down the last one ends
    // near y = 2.25, clear of the floor.
    chain(w, "PinnedChain", {-2.5f, 9.5f}, 8, true, 60);
    chain(w, "LooseChain", {3, 10}, 6, false, 90);

    eng::GameObject& zone = w.create("GlowZone");
    // Centred 1 above the floor with a height of 2, the zone stands on the ground from x = 3 to 7.
    // The sprite and the trigger repeat the same 4 by 2 size and must be changed together.
    zone.setPosition({5, 1});
    // Order 1 keeps the zone behind the links (2) and the ball (3), so whatever enters it stays
    // visible.
    zone.addComponent<eng::SpriteRenderer>(nullptr, Vec2{4, 2}).sortingOrder = 1;
    zone.addComponent<eng::Collider>(eng::ColliderDef{.size = {4, 2}, .trigger = true});
    zone.addComponent<GlowZone>();

    eng::GameObject& ball = w.create("Ball");
    ball.setPosition({-2, 2});
    ball.addComponent<eng::SpriteRenderer>(ballTexture(), Vec2{1.2f, 1.2f}).sortingOrder = 3;
    ball.addComponent<eng::Rigidbody>(eng::RigidbodyDef{.linearDamping = 0.5f});
    ball.addComponent<eng::Collider>(
        eng::ColliderDef{.shape = eng::ShapeKind::Circle, .radius = 0.6f, .restitution = 0.3f});
    ball.addComponent<AxisMover>();
}

eng::Text& label(eng::World& w, const char* name, eng::GameObject& parent, eng::RectDef rect,
                 std::string text, float size) {
    eng::GameObject& o = eng::createElement(w, name, parent, rect);
    auto& t = o.addComponent<eng::Text>(std::move(text), size);
    t.outlineColor = kInk;
    t.outlineWidth = 2;
    return t;
}

// Needs world() to have run. Vertical offsets count downward, so elements held to a bottom edge
// use negative ones: in the 250-high panel the button covers 166 to 226, below the zone text that
// ends at 138.
void ui(eng::World& w) {
    eng::GameObject& canvas = eng::createCanvas(w);
    eng::GameObject& panel = eng::createElement(
        w, "InfoPanel", canvas, eng::RectDef::at(eng::anchor::topLeft, {24, 24}, {540, 250}));
    auto& bg = panel.addComponent<eng::Panel>(Color::rgb(0x11151C, 0.8f));
    bg.cornerRadius = 16;
    bg.borderColor = Color::rgb(0xF2A541);
    bg.borderWidth = 3;
    eng::Text& title =
        label(w, "Title", panel, eng::RectDef::at(eng::anchor::top, {0, 16}, {520, 44}), "", 30);
    title.bold = true;
    hf::localize(title, "sandbox.engine.title");
    eng::Text& counter =
        label(w, "Counter", panel, eng::RectDef::at(eng::anchor::top, {0, 68}, {520, 36}), "", 24);
    eng::Text& zoneText = label(w, "ZoneText", panel,
                                eng::RectDef::at(eng::anchor::top, {0, 106}, {520, 32}), "", 22);
    // Starts the shown number at 0, the same value GlowZone's entry count starts from.
    hf::localize(zoneText, "sandbox.engine.zone", {{"n", 0}});

    eng::GameObject& button = eng::createElement(
        w, "PushButton", panel, eng::RectDef::at(eng::anchor::bottom, {0, -24}, {260, 60}));
    auto& face = button.addComponent<eng::Panel>(Color::rgb(0xF2A541));
    face.cornerRadius = 12;
    face.borderWidth = 3;
    face.borderColor = kInk;
    button.addComponent<eng::Button>("ClickCounter.Press");
    eng::Text& push = label(w, "Label", button, eng::RectDef::fill(), "", 26);
    push.bold = true;
    hf::localize(push, "sandbox.engine.push");

    eng::GameObject& stick = eng::createElement(
        w, "Joystick", canvas, eng::RectDef::at(eng::anchor::bottomLeft, {40, -40}, {300, 300}));
    // These are the axis names the ball's AxisMover reads; rename one here and the stick stops
    // steering the ball in that direction.
    stick.addComponent<eng::Joystick>("Horizontal", "Vertical");

    auto& clicks = w.create("Clicks").addComponent<ClickCounter>();
    clicks.label = &counter;
    if (auto* zone = w.find("GlowZone")) zone->getComponent<GlowZone>()->label = &zoneText;
    buildBackToHub(w, canvas);
}

}  // namespace

// Handlers are registered first, so "ClickCounter.Press" is known before the button naming it is
// created.
void buildEngineSandbox(eng::World& w) {
    registerSandboxHandlers();
    world(w);
    ui(w);
}

}  // namespace content
