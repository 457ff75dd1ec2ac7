#include "content/levelselect/LevelSelectScene.hpp"

#include <array>
#include <optional>
#include <string>

#include "content/arena/Arena.hpp"
#include "content/levels/LevelTable.hpp"
#include "content/levels/Levels.hpp"
#include "content/levelselect/LevelSelectArt.hpp"
#include "content/levelselect/SceneFader.hpp"
#include "content/scenes/LevelArt.hpp"
#include "content/scenes/LevelUiKit.hpp"
#include "content/scenes/SceneKit.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Text.hpp"
#include "game/campaign/ButtonLavelSel.hpp"
#include "game/campaign/ButtonLevelSet.hpp"
#include "game/campaign/LevelSelect.hpp"
#include "game/state/CampaignProgress.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

namespace ui = levelui;
using eng::Color;
using eng::GameObject;
using eng::RectDef;
using eng::Vec2;
using eng::World;
using ui::centred;

constexpr int kSets = hf::keys::kSetCount;
constexpr int kLevels = hf::keys::kLevelsPerSet;
// The world each set is fought in (the arena's backdrop index).
constexpr std::array<int, kSets> kSetWorld = {1, 2, 0, 3, 4};

// Sizes in reference pixels. A level button is about 1.8 cm square on a 15 cm phone held
// sideways, its number a finger's width tall.
constexpr Vec2 kCard{224, 430};
// Cards are 224 wide, so a step of 246 leaves 22 between them; five cards span 4 * 246 + 224 =
// 1208.
constexpr float kCardStep = 246;
constexpr Vec2 kLevelButton{196, 196};
// With buttons of 196 these steps leave gaps of 36 across and 40 down.
constexpr float kLevelStepX = 232;
constexpr float kLevelStepY = 236;
constexpr Vec2 kBackButton{300, 84};

std::string number(int n) {
    return std::to_string(n);
}

// Gives an element its rounded, bordered background. The panel is returned so that callers can
// turn off `blocksPointers` where the element is only decoration.
eng::Panel& face(GameObject& o, Color colour, Color edge, float radius) {
    auto& panel = o.addComponent<eng::Panel>(colour);
    panel.cornerRadius = radius;
    panel.borderWidth = 5;
    panel.borderColor = edge;
    return panel;
}

// The picture of a set's world behind a screen, darkened so the buttons stand out.
void backdrop(World& w, GameObject& parent, int world, float dim) {
    // Both layers fill the parent, so this has to run before the parent's other children are made,
    // or it would cover them. `dim` is the shade's opacity: 0.55 behind the chooser, 0.35 behind a
    // set's levels.
    GameObject& bg = eng::createElement(w, "Backdrop", parent, RectDef::fill());
    bg.addComponent<eng::Image>(arenaBackdrop(world));
    GameObject& shade = eng::createElement(w, "Shade", parent, RectDef::fill());
    shade.addComponent<eng::Panel>(Color{0.02f, 0.03f, 0.07f, dim}).blocksPointers = false;
}

// A control in the top-left corner with an arrow and its label, which wraps in the languages
// that need two lines.
void backControl(World& w, GameObject& parent, const char* name, const char* id,
                 const std::string& handler) {
    // The id stays empty here because the button's own label would be centred on one shrinking
    // line; the label below leaves room for the arrow and may wrap.
    GameObject& b =
        ui::button(w, parent, name, RectDef::at(eng::anchor::topLeft, {24, 20}, kBackButton), "",
                   handler, ui::colour::kSecondary);
    ui::picture(w, b, "Arrow", RectDef::at(eng::anchor::left, {16, 0}, {54, 54}),
                selectart::backArrow());
    eng::Text& text = ui::label(w, b, "Label", RectDef::fill(), 27, Color::white(), id);
    text.align = eng::TextAlign::Left;
    // The label helper returns the text and not its element, so the rect is looked up by name.
    // Taking 92 off the width of 300 and moving the rect 40 to the right leaves 86 free on the
    // left for the arrow and 6 on the right.
    auto* rect = b.findChild("Label")->getComponent<eng::UIRect>();
    rect->position = {40, 0};
    rect->size = {-92, -8};
}

// A star and "n / of" in the top-right corner.
void starTally(World& w, GameObject& parent, int stars, int of) {
    GameObject& box = eng::createElement(w, "StarTally", parent,
                                         RectDef::at(eng::anchor::topRight, {-24, 20}, {260, 84}));
    face(box, ui::colour::kCard, ui::colour::kCardEdge, 26).blocksPointers = false;
    ui::picture(w, box, "Star", RectDef::at(eng::anchor::left, {14, 0}, {60, 60}),
                levelart::star());
    eng::Text& text = ui::label(w, box, "Count", RectDef::fill(), 34, ui::colour::kGold, "");
    // Written directly, since the numbers need no translation: 12 of 30 reads "12 / 30".
    text.text = number(stars) + " / " + number(of);
    auto* rect = box.findChild("Count")->getComponent<eng::UIRect>();
    rect->position = {36, 0};
    rect->size = {-84, 0};
}

// --- The chooser: five cards, one per set, each with its world, name, stars and lock.
void setCard(World& w, GameObject& chooser, int set, const eng::ProgressStore* store) {
    const selectart::SetColours colours = selectart::setColours(set);
    // Set 3 is the middle card: set 1 lands at -492, set 3 at 0, set 5 at 492.
    const float x = float(set - 3) * kCardStep;
    GameObject& card = eng::createElement(w, ("Set" + number(set) + "Button").c_str(), chooser,
                                          centred({x, 40}, kCard));
    // On an upright phone: three cards over two.
    const int k = set - 1;
    constexpr float kTallStep = 232;
    // The first three cards go to -232, 0 and 232, the other two to -116 and 116, centred below
    // them. The rows are 450 apart for cards 430 high, which leaves 20 between them.
    const float tallX = k < 3 ? float(k - 1) * kTallStep : (float(k - 3) - 0.5f) * kTallStep;
    card.getComponent<eng::UIRect>()->tall = centred({tallX, k < 3 ? -190.0f : 260.0f}, kCard);
    face(card, colours.face, colours.edge, 26);
    // The set number is part of the handler's name, so LevelSelect needs a handler OpenSet1 to
    // OpenSet5 to match these cards.
    card.addComponent<eng::Button>("LevelSelect.OpenSet" + number(set));
    addClickSound(card);
    GameObject& thumb =
        eng::createElement(w, "World", card, RectDef::at(eng::anchor::top, {0, 12}, {200, 150}));
    thumb.getComponent<eng::UIRect>()->pivot = {0.5f, 0};
    // The world is looked up by set, since the two numberings differ: set 3 shows backdrop 0.
    thumb.addComponent<eng::Image>(arenaBackdrop(kSetWorld[size_t(set - 1)]));
    ui::label(w, card, "Chapter", centred({0, -24}, {208, 34}), 24, colours.accent, "level.set",
              {{"n", set}});
    eng::Text& name = ui::label(w, card, "Name", centred({0, 44}, {208, 100}), 27, Color::white(),
                                "set." + number(set) + ".name");
    name.align = eng::TextAlign::Top;
    GameObject& stars = eng::createElement(w, "Stars", card, centred({0, 150}, {190, 52}));
    ui::picture(w, stars, "Star", RectDef::at(eng::anchor::left, {26, 0}, {46, 46}),
                levelart::star());
    eng::Text& count = ui::label(w, stars, "Count", RectDef::fill(), 28, ui::colour::kGold, "");
    // A level is worth up to three stars, so ten levels make 30. Without a store the card shows 0.
    count.text =
        number(store ? hf::campaign::starsInSet(*store, set) : 0) + " / " + number(3 * kLevels);
    stars.findChild("Count")->getComponent<eng::UIRect>()->position = {26, 0};

    // The lock: a veil over the whole card, the padlock over the picture, the set's name again and
    // what opens it, so a locked set reads as locked without its colour.
    GameObject& lock = eng::createElement(w, "Set" + number(set) + "Lock", card, RectDef::fill());
    // This veil is opaque and comes after the card's other children, so it hides them; that is why
    // picture, chapter and name are built a second time in muted colours. It takes no pointers, so
    // it does not itself keep a click from the card's button.
    face(lock, Color::rgb(0x12141F), colours.edge, 26).blocksPointers = false;
    GameObject& shadow =
        eng::createElement(w, "World", lock, RectDef::at(eng::anchor::top, {0, 12}, {200, 150}));
    // The same picture in the same place as on the open card, tinted dark.
    shadow.addComponent<eng::Image>(arenaBackdrop(kSetWorld[size_t(set - 1)]),
                                    Color{0.32f, 0.32f, 0.38f, 1});
    ui::picture(w, lock, "Padlock", RectDef::at(eng::anchor::top, {0, 34}, {110, 110}),
                selectart::padlock());
    ui::label(w, lock, "Chapter", centred({0, -24}, {208, 34}), 24, ui::colour::kMuted, "level.set",
              {{"n", set}});
    eng::Text& locked = ui::label(w, lock, "Name", centred({0, 44}, {208, 100}), 27,
                                  ui::colour::kMuted, "set." + number(set) + ".name");
    locked.align = eng::TextAlign::Top;
    // The text names the set before this one: the lock of set 3 speaks of set 2.
    eng::Text& why = ui::label(w, lock, "Why", centred({0, 150}, {204, 90}), 20, colours.accent,
                               "levelselect.locked", {{"n", set - 1}});
    why.align = eng::TextAlign::Top;
    // The script is given the lock it works with, this card's set number, and the number of levels
    // in a set.
    auto& button = card.addComponent<hf::ButtonLevelSet>();
    button.LuckBTN = &lock;
    button.Myset = set;
    button.LavelToOpenNext = kLevels;
}

GameObject& chooser(World& w, GameObject& canvas, const eng::ProgressStore* store) {
    GameObject& o = eng::createElement(w, "MainBTN", canvas, RectDef::fill());
    backdrop(w, o, kSetWorld[0], 0.55f);
    backControl(w, o, "BackButton", "button.back", "LevelSelect.BackToP1");
    // Remembers where the title will stand among the children, so that `moveWhenTall` shifts what
    // was added from there on and leaves the backdrop and the back control alone. The tally is
    // added after that call and so keeps its corner.
    size_t title = o.children().size();
    ui::label(w, o, "Title", RectDef::at(eng::anchor::top, {0, 62}, {700, 64}), 48,
              ui::colour::kGold, "levelselect.title");
    eng::moveWhenTall(o, title, {0, 90});  // under the back control and the tally
    starTally(w, o, store ? hf::campaign::starsInCampaign(*store) : 0, hf::campaign::kMostStars);
    for (int set = 1; set <= kSets; ++set) setCard(w, o, set, store);
    return o;
}

// --- A set panel: its ten levels in two rows, each with its number, name, stars and lock.
// The square of level `level` of `set`, in its place, with its number.
GameObject& levelSquare(World& w, GameObject& panel, int set, int level) {
    const selectart::SetColours colours = selectart::setColours(set);
    const int k = level - 1;
    const Vec2 at{float(k % 5 - 2) * kLevelStepX, k < 5 ? -58.0f : -58.0f + kLevelStepY};
    GameObject& b = eng::createElement(w, ("Set" + number(set) + "Level" + number(level)).c_str(),
                                       panel, centred(at, kLevelButton));
    // On an upright phone: three a row, the boss level alone and centred in the fourth.
    const Vec2 tallAt{k == kLevels - 1 ? 0.0f : float(k % 3 - 1) * kLevelStepX,
                      -290.0f + float(k / 3) * kLevelStepY};
    b.getComponent<eng::UIRect>()->tall = centred(tallAt, kLevelButton);
    face(b, colours.face, colours.edge, 30);
    ui::label(w, b, "Number", centred({0, -44}, {180, 92}), 72, Color::white(), "").text =
        number(level);
    return b;
}

// A level whose row was refused at load: its place stays, greyed and saying it is not there,
// and nothing happens when it is pressed.
void missingLevel(World& w, GameObject& panel, int set, int level) {
    GameObject& b = levelSquare(w, panel, set, level);
    GameObject& veil = eng::createElement(w, b.name() + "Lock", b, RectDef::fill());
    face(veil, Color{0.05f, 0.06f, 0.1f, 0.8f}, selectart::setColours(set).edge, 30)
        .blocksPointers = false;
    eng::Text& why = ui::label(w, veil, "Unavailable", centred({0, 44}, {184, 80}), 22,
                               ui::colour::kMuted, "levelselect.unavailable");
    why.align = eng::TextAlign::Top;
}

void levelButton(World& w, GameObject& panel, const LevelRow& row, std::optional<int> openedBy) {
    const selectart::SetColours colours = selectart::setColours(row.set);
    GameObject& b = levelSquare(w, panel, row.set, row.level);
    b.addComponent<eng::Button>("ButtonLavelSel.LoadMyLevel");
    addClickSound(b);
    auto& level = b.addComponent<hf::ButtonLavelSel>();
    level.openedBy = openedBy;
    std::array<eng::Ref<eng::Image>*, 3> places = {&level.S1, &level.S2, &level.S3};
    for (int s = 0; s < 3; ++s) {
        GameObject& star =
            ui::picture(w, b, ("Star" + number(s + 1)).c_str(),
                        centred({float(s - 1) * 48, 22}, {46, 46}), levelart::emptyStar());
        *places[size_t(s)] = star.getComponent<eng::Image>();
    }
    eng::Text& title =
        ui::label(w, b, "Title", centred({0, 70}, {184, 44}), 18, colours.accent, row.titleId);
    title.outlineWidth = 2;
    GameObject& lock = eng::createElement(w, b.name() + "Lock", b, RectDef::fill());
    face(lock, Color{0.05f, 0.06f, 0.1f, 0.8f}, colours.edge, 30).blocksPointers = false;
    ui::picture(w, lock, "Padlock", centred({0, -6}, {104, 104}), selectart::padlock());
    // The boss's crown sits on the corner, over the lock too: a locked boss level still says so.
    if (row.level == kLevels)
        ui::picture(w, b, "Crown", centred({70, -94}, {76, 57}), selectart::crown());
    level.LuckBTN = &lock;
    level.S = levelart::star();
    level.mySet = row.set;
    level.myLevel = row.level;
    level.Loadlevel = levelSceneName(row.scene);
}

GameObject& setPanel(World& w, GameObject& canvas, int set, const eng::ProgressStore* store) {
    GameObject& o =
        eng::createElement(w, ("Set" + number(set) + "Panel").c_str(), canvas, RectDef::fill());
    backdrop(w, o, kSetWorld[size_t(set - 1)], 0.35f);
    backControl(w, o, "ChaptersButton", "levelselect.chapters", "LevelSelect.RefSet");
    const selectart::SetColours colours = selectart::setColours(set);
    size_t titles = o.children().size();
    ui::label(w, o, "Chapter", RectDef::at(eng::anchor::top, {0, 44}, {640, 40}), 30,
              colours.accent, "level.set", {{"n", set}});
    ui::label(w, o, "Name", RectDef::at(eng::anchor::top, {0, 92}, {640, 56}), 46, Color::white(),
              "set." + number(set) + ".name");
    eng::moveWhenTall(o, titles, {0, 90});  // under the back control and the tally
    starTally(w, o, store ? hf::campaign::starsInSet(*store, set) : 0, 3 * kLevels);
    std::array<const LevelRow*, kLevels> rows{};
    for (const LevelRow& row : registeredLevels())
        if (row.set == set && row.level >= 1 && row.level <= kLevels)
            rows[size_t(row.level - 1)] = &row;
    // A level after a missing one opens with the win of the last level before the gap, the one
    // whose way on leads to it.
    int lastThere = 0;
    for (int level = 1; level <= kLevels; ++level) {
        const LevelRow* row = rows[size_t(level - 1)];
        if (!row) {
            missingLevel(w, o, set, level);
            continue;
        }
        levelButton(w, o, *row,
                    lastThere == level - 1 ? std::nullopt : std::optional<int>(lastThere));
        lastThere = level;
    }
    return o;
}

}  // namespace

// The store may be null, in which case the tallies show 0. Tallies are written once here, so a
// change in progress shows when the scene is built again.
void buildLevelSelect(World& w) {
    hf::LevelSelect::registerHandlers();
    hf::ButtonLavelSel::registerHandlers();
    const eng::ProgressStore* store = w.store();
    GameObject& canvas = eng::createCanvas(w, "LevelSelectCanvas");
    auto& select = w.create("LevelSelect").addComponent<hf::LevelSelect>();
    select.MainBTN = &chooser(w, canvas, store);
    for (int set = 1; set <= kSets; ++set)
        select.Sets[size_t(set - 1)] = &setPanel(w, canvas, set, store);
    buildSceneFader(w);
}

}  // namespace content
