#include "content/modes/online/OnlineDuel.hpp"
#include "content/scenes/SideLabels.hpp"

#include <array>
#include <string>

#include "content/arena/Arena.hpp"
#include "content/countin/CountIn.hpp"
#include "content/effects/HealthBars.hpp"
#include "content/fighters/Fighters.hpp"
#include "content/modes/online/OpponentNames.hpp"
#include "content/scenes/LevelArt.hpp"
#include "content/scenes/LevelUiKit.hpp"
#include "content/scenes/MatchKit.hpp"
#include "content/scenes/SceneKit.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/DuelFighter.hpp"
#include "game/combat/SideHealth.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "game/modes/Spawner.hpp"
#include "game/modes/online/Connecting.hpp"
#include "game/modes/online/MPMain.hpp"
#include "game/modes/online/MPModeUI.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

namespace ui = levelui;
using eng::RectDef;
using eng::Vec2;
using matchkit::kSmall;
using matchkit::kWide;
using ui::centred;

constexpr float kSpawnX = 4.5f;
constexpr eng::Color kPlayerColour = matchkit::kSideOne;
constexpr eng::Color kComputerColour = matchkit::kSideTwo;

// Once the spawner has dealt the sides: the player's bar green and the opponent's red, as the
// default skin is tinted, and the opponent's portrait on the ready prompt. Each side's mark over
// its fighter's head reads the name under that side's bar, in that bar's colour, so the name,
// the bar and the colour of a side all tell of the same fighter, whichever side the draw gave
// the player.
class OnlineSides : public eng::Component {
  public:
    eng::Ref<eng::Image> p1Fill, p2Fill, opponent;
    std::array<eng::Ref<eng::Text>, 2> names;  // under side one's bar and side two's
    std::array<eng::ObjectRef, 2> marks;       // over side one's head and side two's

    void onStarted() override {
        bool playerIsP1 = playerSide() == 0;
        if (p1Fill) p1Fill->color = playerIsP1 ? kPlayerColour : kComputerColour;
        if (p2Fill) p2Fill->color = playerIsP1 ? kComputerColour : kPlayerColour;
        onFrame();
        if (!opponent) return;
        int skin = storedSetting(world(), hf::keys::kOPCount);
        opponent->texture = fighterPortrait(skin);
        opponent->color = skin == 0 ? hf::DuelFighter::kRed : eng::Color::white();
    }

    // The names are written on the controller's first frame, after the spawner has drawn.
    void onFrame() override {
        for (size_t side = 0; side < 2; ++side) {
            eng::Text* mark = marks[side] ? marks[side]->getComponent<eng::Text>() : nullptr;
            if (!mark) continue;
            mark->color = kSideMarkColour[int(side) == playerSide() ? 0 : 1];
            if (names[side] && !names[side]->text.empty()) mark->text = names[side]->text;
        }
    }

  private:
    static int playerSide() { return hf::match().online.PlayerCount; }
};

// The two bars with the sides' names under them, and the pause control between them.
void buildHud(eng::World& w, eng::GameObject& canvas, hf::MPModeUI& match, OnlineSides& sides) {
    for (int side : {1, 2}) {
        const bool left = side == 1;
        matchkit::SideBar bar =
            matchkit::buildSideBar(w, canvas,
                                   {.name = left ? "P1HealthBar" : "P2HealthBar",
                                    .left = left,
                                    .fill = eng::Color::white(),
                                    .line = left ? "Name1" : "Name2",
                                    .lineHeight = 36});
        bar.fill->addComponent<hf::SideHealth>(side);
        (left ? sides.p1Fill : sides.p2Fill) = bar.fill->getComponent<eng::Image>();
        (left ? match.Name1 : match.Name2) = bar.line;
        sides.names[left ? 0 : 1] = bar.line;
    }
    matchkit::buildPauseButton(w, canvas, "MPModeUI.PauseBTN");
}

void readyPanel(eng::World& w, eng::GameObject& canvas, hf::MPModeUI& match, OnlineSides& sides) {
    eng::GameObject& o = ui::overlay(w, canvas, "PanelReady");
    eng::GameObject& c = ui::card(w, o, {800, 500}, ui::colour::kGo);
    ui::label(w, c, "Title", centred({0, -196}, {740, 60}), 50, ui::colour::kGold, "online.found");
    eng::GameObject& portrait =
        ui::picture(w, c, "OpponentSkin", centred({-250, -20}, {120, 232}), fighterPortrait(0));
    sides.opponent = portrait.getComponent<eng::Image>();
    match.OpponentName = &ui::label(w, c, "OpponentName", centred({80, -60}, {520, 80}), 58,
                                    eng::Color::white(), "");
    eng::Text& hint = ui::label(w, c, "Hint", centred({80, 30}, {520, 70}), 24, ui::colour::kMuted,
                                "online.ready_hint");
    hint.wrap = true;
    ui::button(w, c, "ReadyButton", centred({110, 176}, kWide), "online.ready",
               "MPModeUI.PanelReadyF", ui::colour::kGo);
    ui::button(w, c, "ReadyLeaveButton", centred({-200, 176}, kSmall), "online.leave",
               "MPModeUI.Disconnect", ui::colour::kSecondary);
    match.StartPanel = &o;
}

// A title, a line under it and a leave control, with room for one more control.
eng::GameObject& noticeCard(eng::World& w, eng::GameObject& overlay, const char* titleId,
                            eng::Color accent) {
    eng::GameObject& c = ui::card(w, overlay, {720, 400}, accent);
    eng::Text& title =
        ui::label(w, c, "Title", centred({0, -110}, {660, 110}), 44, eng::Color::white(), titleId);
    title.wrap = true;
    return c;
}

void waitingPanel(eng::World& w, eng::GameObject& canvas, hf::MPModeUI& match) {
    eng::GameObject& o = ui::overlay(w, canvas, "PanelToReadyOpponent");
    eng::GameObject& c = noticeCard(w, o, "online.waiting", ui::colour::kSecondary);
    eng::Text& dots =
        ui::label(w, c, "ConnectionTxt", centred({0, 0}, {300, 80}), 80, ui::colour::kGold, "");
    match.ConnectionTxt = &dots;
    ui::button(w, c, "WaitLeaveButton", centred({0, 130}, kSmall), "online.leave",
               "MPModeUI.Disconnect", ui::colour::kSecondary);
    match.PanelToReadyOpponent = &o;
}

void gonePanel(eng::World& w, eng::GameObject& canvas, hf::MPModeUI& match) {
    eng::GameObject& o = ui::overlay(w, canvas, "PanelOpDisconected");
    eng::GameObject& c = noticeCard(w, o, "online.gone", ui::colour::kRed);
    ui::button(w, c, "GoneSearchButton", centred({110, 110}, kWide), "online.search_again",
               "MPMain.SearchPlayer", ui::colour::kGo);
    ui::button(w, c, "GoneLeaveButton", centred({-200, 110}, kSmall), "online.leave",
               "MPModeUI.Disconnect", ui::colour::kSecondary);
    match.PanelOpDisconected = &o;
}

void resultPanel(eng::World& w, eng::GameObject& canvas, hf::MPModeUI& match) {
    eng::GameObject& o = ui::overlay(w, canvas, "PanelWin");
    eng::GameObject& c = ui::card(w, o, {720, 480}, ui::colour::kGold);
    ui::label(w, c, "Title", centred({0, -180}, {660, 50}), 40, ui::colour::kMuted,
              "online.winner");
    match.Winer =
        &ui::label(w, c, "Winer", centred({0, -100}, {660, 100}), 76, ui::colour::kGold, "");
    // The coin is a child of the reward line, so that it shows and hides with it.
    match.WinM = &ui::label(w, c, "WinM", centred({30, 0}, {360, 70}), 48, ui::colour::kGold, "");
    hf::localizeCount(*match.WinM, "online.reward", hf::MPModeUI::kPrize);
    ui::picture(w, match.WinM->gameObject(), "Coin",
                RectDef::at(eng::anchor::left, {-40, 0}, {64, 64}), levelart::coin());
    ui::button(w, c, "WinSearchButton", centred({110, 160}, kWide), "online.search_again",
               "MPMain.SearchPlayer", ui::colour::kGo);
    ui::button(w, c, "WinMenuButton", centred({-200, 160}, kSmall), "button.menu",
               "MPModeUI.Disconnect", ui::colour::kSecondary);
    ui::resultWallet(w, o);  // where the result's coins land
    match.PanelWin = &o;
}

void pausePanel(eng::World& w, eng::GameObject& canvas, hf::MPModeUI& match) {
    eng::GameObject& o = ui::overlay(w, canvas, "PanelPause");
    eng::GameObject& c = noticeCard(w, o, "online.paused", ui::colour::kSecondary);
    ui::button(w, c, "ContinueButton", centred({110, 110}, kWide), "button.continue",
               "MPModeUI.Continue", ui::colour::kGo);
    ui::button(w, c, "PauseLeaveButton", centred({-200, 110}, kSmall), "online.leave",
               "MPModeUI.Disconnect", ui::colour::kSecondary);
    match.PausePanel = &o;
}

// The search for another opponent: its dots while it runs, and the notice when there is no way
// to the internet.
void searchPanels(eng::World& w, eng::GameObject& canvas) {
    auto& search = w.create("Search").addComponent<hf::MPMain>();
    eng::GameObject& connecting = ui::overlay(w, canvas, "PanelConnecting");
    eng::GameObject& c = noticeCard(w, connecting, "online.searching", ui::colour::kGo);
    eng::Text& dots =
        ui::label(w, c, "Dots", centred({0, 0}, {300, 80}), 80, ui::colour::kGold, "");
    dots.align = eng::TextAlign::Left;
    dots.gameObject().addComponent<hf::Connecting>().text = &dots;
    ui::button(w, c, "CancelSearchButton", centred({0, 130}, kSmall), "button.cancel",
               "MPMain.CancelSearch", ui::colour::kSecondary);
    search.PanelConnecting = &connecting;
    eng::GameObject& offline = ui::overlay(w, canvas, "PanelNoEnternet");
    eng::GameObject& n = noticeCard(w, offline, "online.no_network", ui::colour::kRed);
    ui::button(w, n, "NoEnternetOkButton", centred({0, 110}, kSmall), "button.ok",
               "MPMain.CloseNoEnternet", ui::colour::kSecondary);
    search.PanelNoEnternet = &offline;
}

}  // namespace

void registerOnlineDuelHandlers() {
    hf::MPModeUI::registerHandlers();
    hf::MPMain::registerHandlers();
}

void buildOnlineDuel(eng::World& w) {
    registerOnlineDuelHandlers();
    buildArena(w, {.width = 16, .height = 10});
    // Closer than the framing's default, so the fighters read large on a phone.
    buildDuelCamera(w, 2);

    eng::GameObject& canvas = eng::createCanvas(w);
    SideLabels& marks = buildSideLabels(w, canvas);
    eng::GameObject& stick = buildJoystick(w, canvas, "Joystick", "Horizontal", "Vertical");
    // The count-in before the controller, whose creation step hides its picture.
    eng::GameObject& timer =
        buildCountIn(w, canvas, hf::CountdownKind::Online, countInSticks(stick));
    buildCountInSound(w);
    auto& match = w.create("MatchController").addComponent<hf::MPModeUI>();
    match.Names = OpponentNames::shared();
    match.ImgTimer = &timer;
    auto& sides = w.create("Sides").addComponent<OnlineSides>();
    sides.marks = marks.labels;
    buildHud(w, canvas, match, sides);
    timer.setAsLastSibling();  // over the bars, under the panels
    resultPanel(w, canvas, match);
    gonePanel(w, canvas, match);
    waitingPanel(w, canvas, match);
    readyPanel(w, canvas, match, sides);
    pausePanel(w, canvas, match);
    searchPanels(w, canvas);
    // After the controller: its creation step clears the name request that the spawner raises.
    matchkit::buildDuelSpawner(w, kSpawnX);
}

}  // namespace content
