/*
 * Builds the contents of the one-player and two-player mode pages inside a card the caller
 * supplies, and carries the choice of a two-player mode on to the next scene. Each builder
 * registers the button handlers, lays out its controls and gives the menu component references to
 * the objects it needs. On the two-player page the fighter chooser and the mode choice are sibling
 * panels on one card; a component on that card compares them every frame and shows the second
 * while the first is inactive. Buttons reach their methods by handler names, so the strings here
 * must match the registered ones.
 */
#include "content/hub/ModeMenus.hpp"

#include <string>
#include <string_view>

#include "content/fighters/Fighters.hpp"
#include "content/levels/Levels.hpp"
#include "content/levelselect/LevelSelectArt.hpp"
#include "content/scenes/LevelArt.hpp"
#include "content/scenes/LevelUiKit.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Text.hpp"
#include "game/modes/P1Menu.hpp"
#include "game/modes/P2Menu.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

namespace ui = levelui;
using eng::RectDef;
using eng::Vec2;
using ui::centred;

constexpr eng::Color kPlayerOne = eng::Color::rgb(0x43D15A);
constexpr eng::Color kPlayerTwo = eng::Color::rgb(0xE5483B);
constexpr eng::Color kTile = eng::Color::rgb(0x1B1E30);

// A mode entry; greyed with a "soon" tag when this build has no scene for it.
eng::GameObject& modeButton(eng::World& w, eng::GameObject& parent, const char* name,
                            const RectDef& at, const char* labelId, const std::string& handler,
                            std::string_view scene, eng::Color face) {
    // The button gets its handler whether or not the scene exists; in a build without the scene,
    // switching off interactable is what keeps it from being pressed.
    eng::GameObject& b = ui::button(w, parent, name, at, labelId, handler, face);
    if (w.hasScene(scene)) return b;
    auto* button = b.getComponent<eng::Button>();
    button->interactable = false;
    b.getComponent<eng::Panel>()->color = ui::colour::kSecondary;
    eng::GameObject& tag =
        eng::createElement(w, "Soon", b, RectDef::at(eng::anchor::topRight, {8, -14}, {120, 34}));
    auto& face2 = tag.addComponent<eng::Panel>(ui::colour::kGold);
    face2.cornerRadius = 12;
    // The tag hangs over the button's corner and must not take pointer input of its own.
    face2.blocksPointers = false;
    ui::label(w, tag, "Label", RectDef::fill(2), 20, ui::colour::kInk, "mode.soon").outlineWidth =
        0;
    return b;
}

// A record: its value large over what it counts, on a dark tile with an accent along the top.
eng::Text& recordTile(eng::World& w, eng::GameObject& parent, const char* name, float x,
                      const char* captionId, eng::Color accent, Vec2 tall) {
    // Tiles are 190 wide and the caller spaces them 202 apart (-303, -101, 101, 303), which leaves
    // a gap of 12. The vertical place is fixed here for the wide layout, while the upright one
    // comes whole from the caller.
    eng::GameObject& tile = eng::createElement(w, name, parent, centred({x, -50}, {190, 160}));
    eng::placeWhenTall(tile, centred(tall, {190, 160}));
    auto& face = tile.addComponent<eng::Panel>(kTile);
    face.cornerRadius = 20;
    face.borderWidth = 4;
    face.borderColor = accent;
    // Starts without a text of its own. The reference is returned so the caller can hand it to the
    // menu, which keeps it as the place for the record. The value spans -57 to 13 and the caption
    // 18 to 74, so they stay clear of each other inside the tile's 80 either way.
    eng::Text& value =
        ui::label(w, tile, "Value", centred({0, -22}, {170, 70}), 50, eng::Color::white(), "");
    value.wrap = false;
    value.shrinkToFit = true;  // "12m 45s" on one line
    eng::Text& caption = ui::label(w, tile, "Caption", centred({0, 46}, {176, 56}), 20,
                                   ui::colour::kMuted, captionId);
    caption.wrap = true;
    return value;
}

// --- The two-player chooser.

// One player's column: the mark, the portrait with its lock and the two arrows.
void chooserColumn(eng::World& w, eng::GameObject& chooser, hf::P2Menu& menu, bool first) {
    float x = first ? -250.0f : 250.0f;
    // Closer together on an upright phone, the "versus" over them.
    const Vec2 tall{first ? 80.0f : -80.0f, 0};
    // Remembers how many children the chooser had before this column, so that the upright shift
    // below starts at this column's first child. For the second column that index lies past
    // everything the first one added, which keeps the first from being moved twice.
    const size_t firstChild = chooser.children().size();
    eng::Color colour = first ? kPlayerOne : kPlayerTwo;
    eng::Text& mark = ui::label(w, chooser, first ? "P1Mark" : "P2Mark",
                                centred({x, -196}, {200, 56}), 44, colour, "");
    mark.text = first ? "P1" : "P2";
    eng::GameObject& portrait =
        ui::picture(w, chooser, first ? "Player1SkinMain" : "Player2SkinMain",
                    centred({x, -30}, {124, 240}), fighterPortrait(0));
    (first ? menu.Player1SkinMain : menu.Player2SkinMain) = portrait.getComponent<eng::Image>();
    // A child of the chooser, not of the portrait, and made after it so that it is drawn on top.
    // As a direct child it is also covered by the column's upright shift.
    eng::GameObject& lock = ui::picture(w, chooser, first ? "LuckP1" : "LuckP2",
                                        centred({x, 40}, {84, 84}), selectart::padlock());
    (first ? menu.LuckP1 : menu.LuckP2) = &lock;
    std::string side = first ? "P1" : "P2";
    // Down comes first and sits on the left, up on the right. For the first player the pass with
    // up false makes "P1DownButton" at x -370 with the handler "P2Menu.P1DOWN"; note that the
    // object name and the handler spell the direction differently.
    for (bool up : {false, true}) {
        eng::GameObject& arrow =
            ui::button(w, chooser, (side + (up ? "UpButton" : "DownButton")).c_str(),
                       centred({x + (up ? 120.0f : -120.0f), -30}, {72, 72}), "",
                       "P2Menu." + side + (up ? "UP" : "DOWN"), ui::colour::kSecondary);
        eng::Text& glyph =
            ui::label(w, arrow, "Arrow", RectDef::fill(), 40, eng::Color::white(), "");
        glyph.text = up ? "▶" : "◀";
    }
    // Must follow the last child of the column, or a later one would stay at its wide place. The
    // columns move from -250 and 250 to -170 and 170.
    eng::moveWhenTall(chooser, firstChild, tall);
    // The mark needs a narrower upright rectangle of its own. At its full width of 200 around -170
    // it would reach -70 and run into the "versus", which begins at -80; at 120 it ends at -110.
    eng::placeWhenTall(mark.gameObject(), centred({x + tall.x, -196}, {120, 56}));
}

// The start control with its lock in the corner, and the way back to the play page.
void chooserControls(eng::World& w, eng::GameObject& chooser, hf::P2Menu& menu) {
    // On a wide view the word stands between the portraits. Upright, the inner arrows come as
    // close as 14 to the centre line, so it moves up to the height of the player marks.
    eng::placeWhenTall(ui::label(w, chooser, "Versus", centred({0, -40}, {160, 100}), 84,
                                 eng::Color::white(), "duel.versus")
                           .gameObject(),
                       centred({0, -196}, {160, 100}));
    eng::GameObject& start =
        ui::button(w, chooser, "StartGameButton", centred({120, 196}, {300, 80}),
                   "panel.info.fight", "P2Menu.StartGame", ui::colour::kGo);
    // On the control's corner, clear of its label.
    eng::GameObject& lock =
        ui::picture(w, start, "LuckBTN", RectDef::at(eng::anchor::topRight, {18, -18}, {52, 52}),
                    selectart::padlock());
    menu.LuckBTN = &lock;
    // Only the size changes on an upright phone, the place stays: a taller target for the finger.
    eng::resizeWhenTall(ui::button(w, chooser, "BackMenuButton", centred({-220, 196}, {220, 68}),
                                   "button.back", "P2Menu.BackMenu", ui::colour::kSecondary),
                        {220, 80});
    eng::Text& hint = ui::label(w, chooser, "Hint", centred({0, 120}, {760, 34}), 22,
                                ui::colour::kMuted, "duo.choose_hint");
    hint.wrap = false;
    eng::placeWhenTall(hint.gameObject(), centred({0, 120}, {640, 34}));
}

// Fills the card with the second step of the two-player page: three modes and the way back to the
// fighters. It also stores the panel in the component, which cannot switch the panels until both
// references are set.
void modeChoice(eng::World& w, eng::GameObject& card, TwoPlayerModes& modes) {
    eng::GameObject& choice = eng::createElement(w, "ModeChoice", card, RectDef::fill());
    eng::placeWhenTall(ui::label(w, choice, "Title", centred({0, -170}, {760, 50}), 40,
                                 ui::colour::kGold, "duo.choose_mode")
                           .gameObject(),
                       centred({0, -170}, {640, 50}));
    struct Entry {
        const char* name;
        const char* label;
        const char* handler;
        std::string_view scene;
        eng::Color face;
    };
    // The scene in each entry serves only to decide whether the button is live or greyed; the
    // scene actually requested is named in the handler's method, so the two must be kept in step.
    const Entry entries[] = {
        {"DuelButton", "scene.duel", "TwoPlayerModes.Duel", hf::scenes::kTwoPlayerDuel,
         ui::colour::kGo},
        {"ZombiesButton", "scene.zombie_2p", "TwoPlayerModes.Zombies", hf::scenes::kTwoPlayerZombie,
         eng::Color::rgb(0x8E44AD)},
        {"CampaignForTwoButton", "duo.campaign", "TwoPlayerModes.Campaign", kLevelSelectScene,
         eng::Color::rgb(0xE0A526)},
    };
    // One over another on an upright phone.
    for (int k = 0; k < 3; ++k)
        eng::placeWhenTall(
            modeButton(w, choice, entries[k].name,
                       centred({-270.0f + 270.0f * float(k), -20}, {250, 110}), entries[k].label,
                       entries[k].handler, entries[k].scene, entries[k].face),
            centred({0, -70 + 120 * float(k)}, {400, 110}));
    // Upright, the three modes sit at -70, 50 and 170 and the last ends at 225, so this button at
    // 290 with a height of 80 starts clear of them at 250.
    eng::placeWhenTall(
        ui::button(w, choice, "ChangeFightersButton", centred({0, 150}, {340, 68}),
                   "duo.change_fighters", "TwoPlayerModes.ChangeFighters", ui::colour::kSecondary),
        centred({0, 290}, {340, 80}));
    // The chooser is the first step, so the choice begins hidden; otherwise both panels would show
    // over each other until the first frame update.
    choice.setActive(false);
    modes.choice = &choice;
}

}  // namespace

// Both page builders call this before making their buttons, so it runs more than once and
// registering a name again has to stay harmless. The component and method names given here are the
// two halves of the strings on the buttons, as in "TwoPlayerModes.Duel".
void registerModeMenuHandlers() {
    hf::P1Menu::registerHandlers();
    hf::P2Menu::registerHandlers();
    eng::Handlers::add<TwoPlayerModes>("TwoPlayerModes", "Duel", &TwoPlayerModes::Duel);
    eng::Handlers::add<TwoPlayerModes>("TwoPlayerModes", "Zombies", &TwoPlayerModes::Zombies);
    eng::Handlers::add<TwoPlayerModes>("TwoPlayerModes", "Campaign", &TwoPlayerModes::Campaign);
    eng::Handlers::add<TwoPlayerModes>("TwoPlayerModes", "ChangeFighters",
                                       &TwoPlayerModes::ChangeFighters);
}

// Returns the menu component that sits on the new page, with its four record texts already
// connected. The reference is good only as long as that page object lives.
hf::P1Menu& buildOnePlayerMenu(eng::World& w, eng::GameObject& card) {
    registerModeMenuHandlers();
    eng::GameObject& page = eng::createElement(w, "P1Menu", card, RectDef::fill());
    auto& menu = page.addComponent<hf::P1Menu>();
    eng::placeWhenTall(ui::label(w, page, "Records", centred({0, -170}, {760, 40}), 30,
                                 ui::colour::kGold, "solo.records")
                           .gameObject(),
                       centred({0, -420}, {640, 40}));
    // The records two by two on an upright phone, the modes one over another under them.
    menu.countZombieScore = &recordTile(w, page, "ZombieRecord", -303, "solo.record.zombies",
                                        eng::Color::rgb(0x8E44AD), {-101, -300});
    menu.BestTimeText = &recordTile(w, page, "DefenceRecord", -101, "solo.record.defence",
                                    eng::Color::rgb(0x3D8BFD), {101, -300});
    menu.GoldMinedText = &recordTile(w, page, "GoldRecord", 101, "solo.record.gold",
                                     ui::colour::kGold, {-101, -130});
    menu.PercentPassedText = &recordTile(w, page, "CampaignRecord", 303, "solo.record.campaign",
                                         ui::colour::kGo, {101, -130});
    struct Entry {
        const char* name;
        const char* label;
        const char* handler;
        std::string_view scene;
        eng::Color face;
    };
    const Entry entries[] = {
        {"DefenceButton", "scene.defence", "P1Menu.DefenceMode", hf::scenes::kDefence,
         eng::Color::rgb(0x3D8BFD)},
        {"ZombieButton", "scene.zombie", "P1Menu.ZombieMode", hf::scenes::kZombie,
         eng::Color::rgb(0x8E44AD)},
        {"GoldButton", "scene.gold", "P1Menu.GoldMinedMode", hf::scenes::kGoldMine,
         eng::Color::rgb(0xE0A526)},
    };
    // Wide, the buttons stand at x -270, 0 and 270. Upright, they stack at y 10, 110 and 210, the
    // first starting at -32, below the lower records, which end at -50.
    for (int k = 0; k < 3; ++k) {
        eng::GameObject& b = modeButton(
            w, page, entries[k].name, centred({-270.0f + 270.0f * float(k), 120}, {250, 84}),
            entries[k].label, entries[k].handler, entries[k].scene, entries[k].face);
        eng::placeWhenTall(b, centred({0, 10 + 100 * float(k)}, {400, 84}));
        // A long mode name takes two lines rather than shrinking to half its neighbours' size.
        auto* label = b.findChild("Label")->getComponent<eng::Text>();
        // Relies on the button's text child being called "Label". The fixed size applies to greyed
        // entries as well, since those are returned by the same call.
        label->shrinkToFit = false;
        label->wrap = true;
        label->fontSize = 26;
    }
    return menu;
}

// Builds both steps of the page on one card and returns the chooser's menu. The columns, controls
// and mode choice only fill in references, so the menu component has to exist before them.
hf::P2Menu& buildTwoPlayerMenu(eng::World& w, eng::GameObject& card) {
    registerModeMenuHandlers();
    eng::GameObject& chooser = eng::createElement(w, "P2Menu", card, RectDef::fill());
    auto& menu = chooser.addComponent<hf::P2Menu>();
    // The last skin is an index and not a count, hence the inclusive bound. Portraits go in by
    // rising skin number, so a position in the list stands for a skin.
    for (int skin = 0; skin <= hf::P2Menu::kLastSkin; ++skin)
        menu._Player1Skins.push_back(fighterPortrait(skin));
    chooserColumn(w, chooser, menu, true);
    chooserColumn(w, chooser, menu, false);
    chooserControls(w, chooser, menu);
    // Sits on the card, the parent of both panels, so that hiding either panel leaves this
    // component's own object alone.
    auto& modes = card.addComponent<TwoPlayerModes>();
    modes.chooser = &chooser;
    modeChoice(w, card, modes);
    return menu;
}

// The choice simply mirrors the chooser's own active flag, so whatever else sets the choice's
// visibility is overridden on the next frame. To switch steps, change the chooser. Nothing happens
// until both references are set.
void TwoPlayerModes::onFrame() {
    if (chooser && choice) choice->setActive(!chooser->activeSelf());
}

// Asks the match state's transition for the scene instead of loading it here.
void TwoPlayerModes::Duel() {
    hf::match().transition.request(std::string(hf::scenes::kTwoPlayerDuel));
}

// Checks for the scene again before asking, so the call does nothing in a build where the button
// is greyed.
void TwoPlayerModes::Zombies() {
    if (world().hasScene(hf::scenes::kTwoPlayerZombie))
        hf::match().transition.request(std::string(hf::scenes::kTwoPlayerZombie));
}

// The flag is written before the scene is requested, so it is in place when the level select
// opens. Without a store the flag is skipped and the level select is still requested.
void TwoPlayerModes::Campaign() {
    if (auto* store = world().store()) store->setInt(hf::keys::k2PMode, 1);
    hf::match().transition.request(std::string(kLevelSelectScene));
}

// Touches only the chooser; the mode choice hides itself at the next frame update.
void TwoPlayerModes::ChangeFighters() {
    if (chooser) chooser->setActive(true);
}

}  // namespace content
