// The names the hub's buttons and the automation scripts call, "MainMenuController.<name>": a
// page moved, a scene started, or a page's own work.
#include <string>

#include "engine/Handlers.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/ui/PageStack.hpp"
#include "game/frontend/HubPages.hpp"
#include "game/frontend/MainMenuController.hpp"
#include "game/frontend/OnlineSearch.hpp"
#include "game/frontend/SettingsPage.hpp"
#include "game/frontend/Translations.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {
namespace {

using M = MainMenuController;
namespace page = hubpage;

// Alone replaces all that shows, Over lays the page on top of it, and Close takes that one page
// away.
enum class Move { Alone, Over, Close };

// One handler that only moves pages; move() carries the row out.
struct PageMove {
    const char* handler;
    Move move;
    const char* page;
    // Read for Move::Alone only; left empty, showAlone stops after the first page.
    const char* with = "";  // a page shown over it (the shop's tab)
};

// Leaving a page that opened alone is itself an Alone move to the page it returns to: CloseShop
// shows the main page, CloseFriend the two-player menu. Close is for pages that lie over others.
// The registered handlers keep references to these rows, so the table has to outlive them, as it
// does at namespace scope.
constexpr PageMove kPageMoves[] = {
    {"OpenPlayMenu", Move::Alone, page::kPlay},
    {"ClosePlayMenu", Move::Alone, page::kMain},
    {"OpenMenu1P", Move::Alone, page::kOnePlayer},
    {"OpenMenu2P", Move::Alone, page::kTwoPlayers},
    {"Open2Player", Move::Over, page::kFighters},
    {"Close2Player", Move::Close, page::kFighters},
    {"OpenPaneLVL", Move::Over, page::kCampaign},
    {"ClosePaneLVL", Move::Close, page::kCampaign},
    {"OpenSettings", Move::Alone, page::kSettings},
    {"CloseSettings", Move::Alone, page::kMain},
    {"OpenShop", Move::Alone, page::kShop, page::kShopSkins},
    {"OpenSkin", Move::Alone, page::kShop, page::kShopSkins},
    {"OpenWeapon", Move::Alone, page::kShop, page::kShopWeapons},
    {"OpenBustrs", Move::Alone, page::kShop, page::kShopBoosters},
    {"CloseShop", Move::Alone, page::kMain},
    {"CloseFirstCoins", Move::Close, page::kFirstCoins},
    {"OpenDonate", Move::Over, page::kCoinPacks},
    {"CloseDonate", Move::Close, page::kCoinPacks},
    {"OnShowAds", Move::Close, page::kVideoOffer},
    {"NoShowAds", Move::Close, page::kVideoOffer},
    {"OpenPanelNoEnternet", Move::Alone, page::kNoInternet},
    {"OpenCloseGameMenu", Move::Alone, page::kExit},
    {"OpenFriend", Move::Alone, page::kFriend},
    {"CloseFriend", Move::Alone, page::kTwoPlayers},
    {"OpenLanguage", Move::Over, page::kLanguage},
    {"CloseLanguage", Move::Close, page::kLanguage},
};

// A handler that does nothing but ask for a scene, whatever page is showing.
struct SceneStart {
    const char* handler;
    std::string_view scene;
};

constexpr SceneStart kSceneStarts[] = {
    {"Open2PMode", scenes::kTwoPlayerDuel},
    {"Open2PModeZombie", scenes::kTwoPlayerZombie},
    {"OpenLevelSelect", scenes::kLevelSelect},
};

// Ties a handler's name to the switch that SettingsPage::flip is given.
struct SettingToggle {
    const char* handler;
    SettingsPage::Toggle toggle;
};

constexpr SettingToggle kToggles[] = {
    {"SetJoystick", SettingsPage::Toggle::Joystick},
    {"SetBlood", SettingsPage::Toggle::Blood},
    {"SetSoundFX", SettingsPage::Toggle::SoundFX},
    {"SetMusic", SettingsPage::Toggle::Music},
};

// In language index order.
constexpr const char* kLanguagePicks[kLanguageCount] = {
    "SetLanguageRus", "SetLanguageEng", "SetLanguageGer", "SetLanguageFR", "SetLanguageIsp"};

// Without a page stack the press does nothing. The row's kind decides which of the hub's page
// functions runs, so the warning for an unknown page name comes from there.
void move(M& m, const PageMove& row) {
    if (!m.Pages) return;
    switch (row.move) {
        case Move::Alone:
            return showAlone(*m.Pages, row.page, row.with);
        case Move::Over:
            return showOver(*m.Pages, row.page);
        case Move::Close:
            return closePage(*m.Pages, row.page);
    }
}

// The index is the pick's place in kLanguagePicks: "SetLanguageGer" is third and stores 2. The
// page closes even when there is no store to write to.
void pickLanguage(M& m, int language) {
    if (auto* store = m.world().store()) store->setInt(keys::kLanguage, language);
    if (m.Pages) closePage(*m.Pages, page::kLanguage);
}

// Stores 0 for one player and 1 for two; no page moves here.
void storeMode(M& m, int twoPlayers) {
    if (auto* store = m.world().store()) store->setInt(keys::k2PMode, twoPlayers);
}

}  // namespace

// Each handler is given its controller when it is called, so the names can be registered before
// any hub exists. The tables cover the handlers that differ only in their data; the rest are added
// one by one below them.
void MainMenuController::registerHandlers() {
    using H = eng::Handlers;
    constexpr const char* kType = "MainMenuController";
    // Capturing the row by reference is sound because it names an element of the table, not a copy
    // local to the loop.
    for (const PageMove& row : kPageMoves)
        H::add<M>(kType, row.handler, [&row](M& m) { move(m, row); });
    // The controller is not needed: the request goes to the match state's transition, which takes
    // its own string made from the row's view.
    for (const SceneStart& row : kSceneStarts)
        H::add<M>(kType, row.handler,
                  [&row](M&) { match().transition.request(std::string(row.scene)); });
    for (const SettingToggle& row : kToggles)
        H::add<M>(kType, row.handler, [&row](M& m) {
            if (m.Settings) m.Settings->flip(row.toggle);
        });
    // The index is captured by value, since the loop variable is gone by the time a button calls
    // the handler.
    for (int k = 0; k < kLanguageCount; ++k)
        H::add<M>(kType, kLanguagePicks[k], [k](M& m) { pickLanguage(m, k); });
    // One loop makes both steps: 1 registers "SetLanguagePlus" and -1 "SetLanguageMinus", each
    // keeping its own copy of delta.
    for (int delta : {1, -1})
        H::add<M>(kType, delta > 0 ? "SetLanguagePlus" : "SetLanguageMinus", [delta](M& m) {
            if (m.Settings) m.Settings->stepLanguage(delta);
        });
    // Like the other handlers that pass work to a component, this one does nothing when the scene
    // has not set it.
    H::add<M>(kType, "OpenSplashScreen", [](M& m) {
        if (m.Settings) m.Settings->askConsentAgain();
    });
    H::add<M>(kType, "SetMode1P", [](M& m) { storeMode(m, 0); });
    H::add<M>(kType, "SetMode2P", [](M& m) { storeMode(m, 1); });
    H::add<M>(kType, "OnConnected", [](M& m) {
        if (m.Search) m.Search->start();
    });
    H::add<M>(kType, "Disconnect", [](M& m) {
        if (m.Search) m.Search->cancel();
    });
    H::add<M>(kType, "ExitGame", [](M& m) { m.world().requestQuit(); });
    H::add<M>(kType, "GetMoreCoins", &M::GetMoreCoins);
    H::add<M>(kType, "TestBTNMoney", &M::TestBTNMoney);
    H::add<M>(kType, "Continue", &M::Continue);
}

}  // namespace hf
