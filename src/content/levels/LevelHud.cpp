#include <string>

#include "content/effects/HealthBars.hpp"
#include "content/levels/LevelScripts.hpp"
#include "content/levels/LevelTable.hpp"
#include "content/levels/LevelUi.hpp"
#include "content/scenes/LevelUiKit.hpp"
#include "content/scenes/MatchKit.hpp"
#include "content/scenes/SceneKit.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Panel.hpp"
#include "game/campaign/UIPlayMode.hpp"
#include "game/combat/HealthPlayerSlider.hpp"
#include "game/combat/SideHealth.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

using levelart::BoosterIcon;
namespace ui = levelui;

constexpr eng::Color kPlayerOne = matchkit::kSideOne;
constexpr eng::Color kPlayerTwo = matchkit::kSideTwo;
constexpr float kBoosterSize = 68;
constexpr float kBoosterGap = 12;

const std::array<BoosterKind, 7> kKinds{{
    {hf::keys::kShield, "BoostersLVL.SetShield", 1, false, BoosterIcon::Shield, "booster.shield"},
    {hf::keys::kPower, "BoostersLVL.SetPower", 2, false, BoosterIcon::Power, "booster.power"},
    {hf::keys::kForce, "BoostersLVL.SetForce", 3, false, BoosterIcon::Force, "booster.force"},
    {hf::keys::kHealth, "BoostersLVL.SetHealth", 4, true, BoosterIcon::Health, "booster.health"},
    {hf::keys::kInvulnerability, "BoostersLVL.SetInvulnerability", 5, true,
     BoosterIcon::Invulnerability, "booster.invulnerability"},
    {hf::keys::kSpeed, "BoostersLVL.SetSpeed", 0, true, BoosterIcon::Speed, "booster.speed"},
    {hf::keys::kDead, "BoostersLVL.SetDead", 0, false, BoosterIcon::Dead, "booster.dead"},
}};

// The controls, in one row under the top edge: the five slots first, then the kinds beside them.
// What is shown is decided when the level starts, so only owned kinds take a place in the row.
std::vector<const BoosterKind*> offeredKinds(const eng::World& w, bool twoPlayers, bool extras) {
    std::vector<const BoosterKind*> out;
    for (const BoosterKind& k : kKinds) {
        if ((twoPlayers && k.onePlayerOnly) || (!extras && !k.slot)) continue;
        int count = storedSetting(w, k.key);
        bool owned = k.key == hf::keys::kInvulnerability ? count != 0 : count > 0;
        if (owned) out.push_back(&k);
    }
    return out;
}

// The picture of a booster kind on its tile, with the count owned; no button yet.
eng::GameObject& boosterFace(eng::World& w, eng::GameObject& canvas, std::string name,
                             const BoosterKind& kind, eng::Vec2 at, int count) {
    eng::GameObject& b =
        eng::createElement(w, std::move(name), canvas,
                           eng::RectDef::at(eng::anchor::top, at, {kBoosterSize, kBoosterSize}));
    auto& face = b.addComponent<eng::Panel>(eng::Color::rgb(0x262A40, 0.85f));
    face.cornerRadius = 18;
    face.borderWidth = 3;
    face.borderColor = ui::colour::kInk;
    ui::picture(w, b, "Icon", eng::RectDef::fill(4), levelart::booster(kind.icon));
    eng::Text& badge =
        ui::label(w, b, "Count", eng::RectDef::at(eng::anchor::bottomRight, {4, 6}, {44, 26}), 22,
                  eng::Color::white(), "");
    badge.text = "×" + std::to_string(count);
    badge.align = eng::TextAlign::Right;
    return b;
}

}  // namespace

eng::GameObject& buildBoosterControl(eng::World& w, eng::GameObject& canvas,
                                     const BoosterKind& kind, eng::Vec2 at, int count,
                                     const std::string& handler) {
    eng::GameObject& b =
        boosterFace(w, canvas, handler.substr(handler.find('.') + 1) + "Button", kind, at, count);
    eng::World* world = &w;
    const char* setter = kind.setter;
    b.addComponent<eng::Button>(handler).onClick = [world, setter] {
        eng::Handlers::invoke(setter, *world);
    };
    return b;
}

namespace {

// "Speed" and "dead" have setters but no slot: offered while owned, they spend the booster, hide
// themselves and cost the level's second star, as the slots do.
eng::GameObject& extraBoosterControl(eng::World& w, eng::GameObject& canvas,
                                     const BoosterKind& kind, eng::Vec2 at, int count) {
    std::string name = kind.key == hf::keys::kSpeed ? "Speed" : "Dead";
    eng::GameObject& b = boosterFace(w, canvas, name + "BoosterButton", kind, at, count);
    auto& extra = b.addComponent<ExtraBooster>();
    extra.key = std::string(kind.key);
    extra.setter = kind.setter;
    extra.onePlayerOnly = kind.onePlayerOnly;
    b.addComponent<eng::Button>("ExtraBooster.Use");
    return b;
}

}  // namespace

void buildBoosterRow(eng::World& w, eng::GameObject& canvas, std::array<eng::ObjectRef, 5>& slots,
                     const std::string& controller, bool twoPlayers, bool extras, float rowY) {
    std::vector<const BoosterKind*> kinds = offeredKinds(w, twoPlayers, extras);
    float width = float(kinds.size()) * (kBoosterSize + kBoosterGap) - kBoosterGap;
    float x = -width / 2 + kBoosterSize / 2;
    std::array<bool, 5> placed{};
    auto slotHandler = [&controller](const BoosterKind& k) {
        return controller + ".Booster" + std::to_string(k.slot);
    };
    for (const BoosterKind* k : kinds) {
        int count = storedSetting(w, k->key);
        if (k->slot) {
            slots[size_t(k->slot - 1)] =
                &buildBoosterControl(w, canvas, *k, {x, rowY}, count, slotHandler(*k));
            placed[size_t(k->slot - 1)] = true;
        } else {
            extraBoosterControl(w, canvas, *k, {x, rowY}, count);
        }
        x += kBoosterSize + kBoosterGap;
    }
    // A slot not owned still has its control, hidden, as the controller expects all five.
    for (const BoosterKind& k : kKinds)
        if (k.slot && !placed[size_t(k.slot - 1)]) {
            eng::GameObject& b = buildBoosterControl(w, canvas, k, {0, rowY}, 0, slotHandler(k));
            b.setActive(false);
            slots[size_t(k.slot - 1)] = &b;
        }
}

const std::array<BoosterKind, 7>& boosterKinds() {
    return kKinds;
}

LevelHud buildLevelHud(eng::World& w, eng::GameObject& canvas, const LevelRow& /*row*/,
                       hf::UIPlayMode& level, bool twoPlayers) {
    LevelHud hud;
    // Player one's bar for two; the second bar is the one player's own (without a mark), or
    // player two's.
    eng::GameObject& p1 =
        *matchkit::buildSideBar(w, canvas, {.name = "HealthP1", .fill = kPlayerOne, .text = "P1"})
             .fill;
    p1.addComponent<hf::SideHealth>(1);
    hud.healthP1 = p1.parent();
    eng::GameObject& p2 = *matchkit::buildSideBar(w, canvas,
                                                  {.name = "HealthP2",
                                                   .left = !twoPlayers,
                                                   .fill = twoPlayers ? kPlayerTwo : kPlayerOne,
                                                   .line = twoPlayers ? "Mark" : nullptr,
                                                   .text = "P2"})
                               .fill;
    p2.addComponent<hf::HealthPlayerSlider>();
    p2.addComponent<hf::SideHealth>(2);
    hud.healthP2 = p2.parent();

    matchkit::buildPauseButton(w, canvas, "UIPlayMode.Pause");
    buildBoosterRow(w, canvas, level.Boosters, "UIPlayMode", twoPlayers, true);

    // Two players hold a stick each, one on either side; one player has it where "Joy" says.
    hud.joyP1 = &buildJoystick(w, canvas, "JoyP1", "Horizontal", "Vertical", twoPlayers ? -1 : 0);
    hud.joyP2 = &buildJoystick(w, canvas, "JoyP2", "Horizontal2", "Vertical2", 1);
    return hud;
}

}  // namespace content
