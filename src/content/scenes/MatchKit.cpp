/*
 * Assembles the controls that several mode screens need from the pieces of levelui, and sets up
 * the spawner for a duel. The label and pause functions create a levelui element and then adjust
 * it, so a change to the shared look reaches them too. buildSideBar() and buildDuelSpawner()
 * return what the caller still has to connect or configure.
 */
#include "content/scenes/MatchKit.hpp"

#include "content/effects/HealthBars.hpp"
#include "content/fighters/Fighters.hpp"
#include "content/scenes/LevelArt.hpp"
#include "content/scenes/LevelUiKit.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/modes/Spawner.hpp"

namespace content::matchkit {
namespace {

namespace ui = levelui;

constexpr float kWaistHeight = 1.1f;  // a fighter's soles hang 1 unit below its waist

// At a height of 1.1 the fighter's soles start at 0.1.
eng::GameObject& spawnPoint(eng::World& w, const char* name, float x) {
    eng::GameObject& p = w.create(name);
    p.setPosition({x, kWaistHeight});
    return p;
}

}  // namespace

// Appended piece by piece: GCC 12 warns falsely on the same join written with operator+.
std::string handler(std::string_view owner, std::string_view op) {
    std::string name(owner);
    name += '.';
    name += op;
    return name;
}

eng::Text& wrappedLabel(eng::World& w, eng::GameObject& parent, const char* name, eng::Vec2 at,
                        eng::Vec2 size, float fontSize, eng::Color colour, const char* id,
                        hf::TextArgs args) {
    eng::Text& t = ui::label(w, parent, name, ui::centred(at, size), fontSize, colour, id, args);
    t.wrap = true;
    return t;
}

// The rect is still centred on `at`, so the text begins at at.x - size.x / 2: with x 0 and a width
// of 300, at -150.
eng::Text& leftLabel(eng::World& w, eng::GameObject& parent, const char* name, eng::Vec2 at,
                     eng::Vec2 size, float fontSize, eng::Color colour, const char* id) {
    eng::Text& t = ui::label(w, parent, name, ui::centred(at, size), fontSize, colour, id);
    t.align = eng::TextAlign::Left;
    return t;
}

eng::GameObject& buildPauseButton(eng::World& w, eng::GameObject& canvas,
                                  const std::string& handler) {
    return buildPauseButton(w, canvas, eng::RectDef::at(eng::anchor::top, {0, 18}, {64, 64}),
                            handler);
}

eng::GameObject& buildPauseButton(eng::World& w, eng::GameObject& canvas, const eng::RectDef& at,
                                  const std::string& handler) {
    // The empty id leaves the label out, since the icon takes its place.
    eng::GameObject& pause =
        ui::button(w, canvas, "PauseButton", at, "", handler, ui::colour::kSecondary);
    ui::picture(w, pause, "Icon", eng::RectDef::fill(8), levelart::pauseIcon());
    return pause;
}

SideBar buildSideBar(eng::World& w, eng::GameObject& canvas, const SideBarDef& def) {
    eng::Vec2 anchor = def.left ? eng::anchor::topLeft : eng::anchor::topRight;
    eng::GameObject& bar = buildHealthBar(
        w, canvas, eng::RectDef::at(anchor, {def.left ? 30.0f : -30.0f, 24}, {440, 44}), def.fill,
        def.name);
    // Mirrors the right-hand bar. This relies on buildHealthBar() returning the fill object with
    // an Image on it.
    if (!def.left) bar.getComponent<eng::Image>()->fillOrigin = eng::FillOrigin::End;
    // Callers that pass a null `line` get a null pointer back and must not use it.
    if (!def.line) return {&bar, nullptr};
    eng::Text& line =
        ui::label(w, *bar.parent(), def.line,
                  eng::RectDef::at(anchor, {0, 56}, {440, def.lineHeight}), 28, def.lineColour, "");
    // The text is set directly instead of by a translation id, so it appears just as the caller
    // wrote it.
    line.text = def.text;
    line.align = def.left ? eng::TextAlign::Left : eng::TextAlign::Right;
    return {&bar, &line};
}

hf::Spawner& buildDuelSpawner(eng::World& w, float spawnX) {
    auto& spawner = w.create("Spawner").addComponent<hf::Spawner>();
    for (int skin = 0; skin < kFighterSkinCount; ++skin)
        spawner.Skins.push_back(fighterTemplateName(skin));
    // The points lie evenly around x 0: a spawnX of 3 puts P1S at -3 and P2S at 3.
    spawner.P1S = &spawnPoint(w, "P1S", -spawnX);
    spawner.P2S = &spawnPoint(w, "P2S", spawnX);
    return spawner;
}

}  // namespace content::matchkit
