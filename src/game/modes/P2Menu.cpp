/*
 * Keeps one skin choice per player and redraws a side whenever its choice is stepped. Button
 * presses arrive through the handler table; a step changes the number, and refresh() then updates
 * that side's preview and lock and works out the start lock again from both choices. Ownership is
 * read from the store each time rather than cached. StartGame() checks it once more before it
 * writes the pair.
 */
#include "game/modes/P2Menu.hpp"

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/DuelFighter.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {
namespace {

struct Handler {
    const char* name;
    void (P2Menu::*method)();
};

constexpr Handler kHandlers[] = {
    {"P1UP", &P2Menu::P1UP},           {"P1DOWN", &P2Menu::P1DOWN},
    {"P2UP", &P2Menu::P2UP},           {"P2DOWN", &P2Menu::P2DOWN},
    {"StartGame", &P2Menu::StartGame}, {"BackMenu", &P2Menu::BackMenu},
    {"RefSkinP1", &P2Menu::RefSkinP1}, {"RefSkinP2", &P2Menu::RefSkinP2},
};

constexpr std::string_view kPlayPage = "MainMenuController.OpenPlayMenu";

// Wraps in both directions. A remainder in C++ takes the sign of the left operand, so kSkins is
// added before the second remainder: 0 stepped by -1 gives -1, then 10, and 10 stepped by 1 gives
// 0.
int step(int skin, int by) {
    constexpr int kSkins = P2Menu::kLastSkin + 1;
    return ((skin + by) % kSkins + kSkins) % kSkins;
}

void setShown(const eng::ObjectRef& o, bool shown) {
    if (o) o->setActive(shown);
}

}  // namespace

void P2Menu::registerHandlers() {
    for (const Handler& h : kHandlers) eng::Handlers::add<P2Menu>("P2Menu", h.name, h.method);
}

void P2Menu::onCreated() {
    // Written only while the stored kSkin is 0, and before the two refreshes, which read ownership
    // to set the locks.
    if (auto* store = world().store(); store && store->getInt(keys::kSkin) == 0)
        store->setInt(keys::skinOwnedKey(0), 1);
    RefSkinP1();
    RefSkinP2();
    P1skin = 0;
    P2skin = 0;
}

void P2Menu::P1UP() {
    P1skin = step(P1skin, 1);
    RefSkinP1();
}

void P2Menu::P1DOWN() {
    P1skin = step(P1skin, -1);
    RefSkinP1();
}

void P2Menu::P2UP() {
    P2skin = step(P2skin, 1);
    RefSkinP2();
}

void P2Menu::P2DOWN() {
    P2skin = step(P2skin, -1);
    RefSkinP2();
}

void P2Menu::RefSkinP1() {
    refresh(Player1SkinMain.get(), LuckP1, P1skin, true);
}

void P2Menu::RefSkinP2() {
    refresh(Player2SkinMain.get(), LuckP2, P2skin, false);
}

bool P2Menu::owned(int skin) const {
    return storedInt(world(), keys::skinOwnedKey(skin)) != 0;
}

// The default skin is shown in the tint its side fights in.
void P2Menu::refresh(eng::Image* preview, const eng::ObjectRef& lock, int skin, bool firstPlayer) {
    // A number past the end of the preview list leaves the old picture and tint in place; the
    // locks below are still updated.
    if (preview && size_t(skin) < _Player1Skins.size()) {
        preview->texture = _Player1Skins[size_t(skin)];
        preview->color = skin != 0     ? eng::Color::white()
                         : firstPlayer ? DuelFighter::kGreen
                                       : DuelFighter::kRed;
    }
    setShown(lock, !owned(skin));
    // A step on either side can open or close the start control, so both refreshes end here.
    refreshStartLock();
}

void P2Menu::refreshStartLock() {
    setShown(LuckBTN, !owned(P1skin) || !owned(P2skin));
}

// A pair with a locked skin is refused without a word: the locks already say why.
void P2Menu::StartGame() {
    auto* store = world().store();
    // With no store there is nowhere to put the pair, so the chooser stays open.
    if (!store) return;
    if (store->getInt(keys::skinOwnedKey(P1skin)) != 1 ||
        store->getInt(keys::skinOwnedKey(P2skin)) != 1)
        return;
    store->setInt(keys::kP1, P1skin);
    store->setInt(keys::kP2, P2skin);
    gameObject().setActive(false);
}

void P2Menu::BackMenu() {
    if (!eng::Handlers::invoke(kPlayPage, world()))
        eng::Log::warn("P2Menu: no hub here to go back to");
}

}  // namespace hf
