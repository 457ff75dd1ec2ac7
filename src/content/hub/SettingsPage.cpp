// The settings page: music and effects with their levels, blood, the joystick's side, the
// language, the arena background and the player's name, with a keyboard of its own.
#include "game/frontend/SettingsPage.hpp"
#include "content/arena/Arena.hpp"
#include "content/hub/HubPages.hpp"
#include "content/hub/HubScripts.hpp"
#include "content/scenes/SceneKit.hpp"
#include "content/services/StartupScenes.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/input/Controls.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextField.hpp"
#include "game/frontend/ControlsMenu.hpp"
#include "game/frontend/HubPages.hpp"
#include "game/frontend/ImgLanguage.hpp"
#include "game/frontend/MainMenuController.hpp"
#include "game/frontend/OnScreenKeyboard.hpp"
#include "game/frontend/PlayerName.hpp"
#include "game/frontend/SettBGBTN.hpp"
#include "game/frontend/SoundSettings.hpp"
#include "game/frontend/SoundVolume.hpp"
#include "game/state/Names.hpp"
#include "game/state/StoreKeys.hpp"

namespace content::hub {
namespace {

// Builds the settings page, its on-screen keyboard and the controls page, and wires their widgets
// to the scripts that read and change the settings. Rows are placed in landscape coordinates;
// after a group of rows is added, its children are shifted together for an upright phone, so the
// order of creation decides what moves. Widgets hand pointers to scripts on the card, the page or
// the canvas, and those scripts act on them later. buildSettingsPage is the entry and calls
// buildControlsPage last, passing its card so that the button between the two pages can be added
// there.
constexpr Vec2 kCard{1200, 660};
// Reference x of the two columns; parts of a row are placed relative to it. On the left the icon
// is centred at -530, the toggle at -140 and the percentage at -55.
constexpr float kLeft = -300, kRight = 270;
// On an upright phone the two columns stack: the sound, the name (high up, clear of the keyboard
// that opens under it), then the language and the arena. The buttons along the bottom take two
// rows.
constexpr Vec2 kTallCard{696, 1240}, kTallLeft{280, -300}, kTallName{-297, -200},
    kTallRight{-297, 250};
// In landscape the four bottom buttons share one row of 1200. An upright card of 696 has room for
// two, so the two right-hand buttons go up by 96. There they span 40 to 300 and 320 to 660 from
// the card's left edge.
constexpr Vec2 kTallSecondRow{0, -96};
// The step of 76 is used twice: as the distance between upright binding rows and, less 8, as the
// height of their buttons.
constexpr float kTallFlashesY = 390, kTallBindingStep = 76;
// Keys 72 high at a step of 82 leave 10 between rows.
constexpr float kTallKeyHeight = 72, kTallKeyStep = 82;
// Shared by the toggles and the volume bars, so a setting that is on and a filled level have the
// same green.
constexpr eng::Color kOn = eng::Color::rgb(0x43C463), kOff = eng::Color::rgb(0x5B6486);

// The start of a row: its icon and its name.
eng::GameObject& rowHead(Hub& hub, eng::GameObject& card, float y, Icon icon, const char* labelId,
                         float x = kLeft) {
    // The icon's object is what comes back, so that a row can put a script on it, as the language
    // row does with its flag.
    eng::GameObject& picked =
        picture(hub, card, "RowIcon", centred({x - 230, y}, {48, 48}), hubart::icon(icon));
    eng::Text& label = text(hub, card, "RowLabel", centred({x - 60, y}, {250, 40}), 28,
                            eng::Color::white(), labelId);
    label.align = eng::TextAlign::Left;
    return picked;
}

// A toggle: one button with the two labels of a setting; the settings page shows one of them.
void toggleRow(Hub& hub, eng::GameObject& card, float y, Icon icon, const char* labelId,
               const char* name, const char* handler, hf::SettingsPage::Labels& labels,
               const char* firstId, const char* secondId, bool onOff) {
    rowHead(hub, card, y, icon, labelId);
    // The face colour given here is a starting value; ToggleLook, added below, gets the panel and
    // the colours for both states.
    eng::GameObject& b = button(hub, card, name, centred({kLeft + 160, y}, {180, 60}), "",
                                menuHandler(handler), kOff);
    // Taller on an upright phone, which leaves just 3 between rows that are 75 apart.
    eng::resizeWhenTall(b, {180, 72});
    auto label = [&](const char* objectName, const char* id) -> eng::GameObject& {
        eng::Text& t = text(hub, b, objectName, RectDef::fill(8), 26, eng::Color::white(), id);
        return t.gameObject();
    };
    // Both labels fill the same button, so they would overlap if shown together.
    eng::GameObject& a = label((std::string(name) + "A").c_str(), firstId);
    eng::GameObject& c = label((std::string(name) + "B").c_str(), secondId);
    // The first label stands for a stored 0 and the second for 1. For music, effects and blood the
    // first one is "on", so 0 means on; for the joystick 0 is left. Swapping the ids at a call
    // would reverse what the player reads.
    labels.forZero = &a;
    labels.forOne = &c;
    // On and off read green and grey; a choice of two sides (the joystick) has one colour.
    auto& look = b.addComponent<ToggleLook>();
    // This has to be the same label as forZero, or the colour and the word would disagree.
    look.onLabel = &a;
    look.face = b.getComponent<eng::Panel>();
    look.on = onOff ? kOn : colour::kPrimary;
    look.off = onOff ? kOff : colour::kPrimary;
}

// A level from 0 to 100 %: a track to press and drag, and the percentage beside it.
void volumeRow(Hub& hub, eng::GameObject& card, float y, const char* name, std::string_view key,
               int group) {
    eng::World& w = hub.world;
    // The track spans x from -530 to -150 in the card, in line with the row's icon on the left and
    // ending before the percentage.
    eng::GameObject& track = eng::createElement(w, name, card, centred({kLeft - 40, y}, {380, 22}));
    auto& groove = track.addComponent<eng::Panel>(eng::Color::rgb(0x11131F));
    // Half the track's height of 22, which gives it round ends.
    groove.cornerRadius = 11;
    // Groove and knob let presses through, so that they reach the slider on the band added last.
    groove.blocksPointers = false;
    eng::GameObject& fill = eng::createElement(w, "Fill", track, RectDef::fill(3));
    auto& bar = fill.addComponent<eng::Image>(kOn);
    // The bar is stretched over the whole track and reveals its level by the filled part, so its
    // rectangle need not be resized.
    bar.fillMethod = eng::FillMethod::Horizontal;
    // Anchored to the track's right end and centred on its height. At 44 it is twice as high as
    // the track, and the corner radius of 22 makes it a circle.
    eng::GameObject& handle = eng::createElement(
        w, "Handle", track, {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .size = {44, 44}});
    auto& knob = handle.addComponent<eng::Panel>(eng::Color::white());
    knob.cornerRadius = 22;
    knob.borderWidth = 4;
    knob.borderColor = colour::kInk;
    knob.blocksPointers = false;
    // The track's rect takes the presses; a taller invisible band makes it easy to hit.
    eng::GameObject& hit = eng::createElement(w, "Touch", track, RectDef::fill(-14));
    // The band reaches 14 beyond the track on each side, which turns a height of 22 into 50. The
    // slider sits here, but the bar and knob it drives belong to the track.
    auto& slider = hit.addComponent<eng::Slider>();
    slider.fill = &bar;
    slider.handle = &handle;
    eng::Text& percent =
        text(hub, card, "Percent", centred({kLeft + 245, y}, {100, 36}), 26, colour::kGold, "");
    percent.align = eng::TextAlign::Right;
    // The script goes on the card, and so does the one of the other volume row: the card carries
    // two SoundVolume components, told apart by key and group. Looking one up by type alone would
    // not say which level it is.
    auto& volume = card.addComponent<hf::SoundVolume>();
    // Copied into a string of its own, since a string_view does not keep its characters alive.
    volume.key = std::string(key);
    volume.group = group;
    volume.slider = &slider;
    volume.percent = &percent;
}

void languageRow(Hub& hub, eng::GameObject& card, float y) {
    // The Russian flag in Russian, a globe for the other languages.
    auto& flag = rowHead(hub, card, y, Icon::Globe, "settings.language", kRight)
                     .addComponent<hf::ImgLanguage>();
    // The script sits on the very icon whose picture it changes, so it is given its own object.
    flag.ImgText = &flag.gameObject();
    flag.Rus = hubart::flagRussian();
    flag.Eng = hubart::icon(Icon::Globe);
    // The arrows may grow to 64 but hardly more: the right one then begins at 518, and the
    // language's name ends at 515.
    eng::resizeWhenTall(
        iconButton(hub, card, "LanguageMinusButton", centred({kRight + 40, y}, {56, 56}),
                   Icon::Back, menuHandler("SetLanguageMinus")),
        {64, 64});
    // The name comes from the translations themselves: each language supplies its own under this
    // id.
    text(hub, card, "LanguageName", centred({kRight + 160, y}, {170, 40}), 28, colour::kGold,
         "language.name");
    eng::resizeWhenTall(
        iconButton(hub, card, "LanguagePlusButton", centred({kRight + 280, y}, {56, 56}),
                   Icon::Forward, menuHandler("SetLanguagePlus")),
        {64, 64});
    button(hub, card, "AllLanguagesButton", centred({kRight + 160, y + 62}, {300, 50}),
           "settings.languages", menuHandler("OpenLanguage"), colour::kSecondary);
}

void backgroundChooser(Hub& hub, eng::GameObject& card, float y) {
    rowHead(hub, card, y - 70, Icon::Landscape, "settings.arena", kRight);
    // The frame shows as a dark border of 5 around the picture, which is inset by that much.
    eng::GameObject& frame = eng::createElement(hub.world, "ArenaPreview", card,
                                                centred({kRight + 40, y + 40}, {296, 168}));
    auto& border = frame.addComponent<eng::Panel>(colour::kInk);
    border.cornerRadius = 12;
    eng::GameObject& preview = eng::createElement(hub.world, "SBG", frame, RectDef::fill(5));
    auto& image = preview.addComponent<eng::Image>();
    auto& chooser = card.addComponent<hf::SettBGBTN>();
    // The number of slots, the pictures from paint and the names in nameIds share one index from 0
    // to kBackgroundCount - 1. They must keep the same order, or a picture would stand under
    // another arena's name.
    chooser.BGs.resize(kBackgroundCount);
    chooser.paint = [](size_t k) { return arenaBackdrop(int(k)); };
    chooser.SBG = &image;
    // These handlers name the SettBGBTN script on this card directly, while the page's menu
    // actions go through menuHandler.
    iconButton(hub, card, "BackgroundMinusButton", centred({kRight - 150, y + 40}, {60, 60}),
               Icon::Minus, "SettBGBTN.MinusBG");
    iconButton(hub, card, "BackgroundPlusButton", centred({kRight + 230, y + 40}, {60, 60}),
               Icon::Plus, "SettBGBTN.PlusBG");
    // The picture's name on a band across its foot, wide enough for the longest translation.
    eng::GameObject& badge = eng::createElement(hub.world, "CountBadge", frame,
                                                RectDef::at(anchor::bottom, {0, -10}, {236, 40}));
    auto& face = badge.addComponent<eng::Panel>(eng::Color::rgb(0x11131F, 0.8f));
    face.cornerRadius = 10;
    face.blocksPointers = false;
    eng::Text& name = text(hub, badge, "CountBGText", RectDef::fill(6), 24, colour::kGold, "");
    // The chooser keeps the label, and the loop below gives it the string ids, so the name can
    // change along with the picture.
    chooser.CountBGText = &name;
    for (int k = 0; k < kBackgroundCount; ++k) chooser.nameIds.push_back(arenaNameId(k));
}

// One key of the keyboard: a button that types its character.
void keyButton(Hub& hub, eng::GameObject& page, hf::OnScreenKeyboard& keyboard, Vec2 at,
               Vec2 tallCentre, const std::string& lower, const std::string& upper) {
    // The object's name includes the character. The dash, for one, occurs on two pages, so a name
    // is not unique across the whole keyboard.
    eng::GameObject& b = button(hub, page, ("Key_" + lower).c_str(), centred(at, {58, 54}), "", "",
                                eng::Color::rgb(0x3A4060));
    eng::placeWhenTall(b, centred(tallCentre, {58, kTallKeyHeight}));
    eng::Text& label = text(hub, b, "Label", RectDef::fill(4), 28, eng::Color::white(), "");
    // Set as plain text and not through a string id, because a character is not translated.
    label.text = lower;
    // Taken before the key is appended, so it is the position the key is about to get. Keys of all
    // pages share this one list; removing or reordering entries later would make buttons type the
    // wrong character.
    size_t index = keyboard.keys.size();
    // The label is kept beside both cases, so that the keyboard can change what a key shows when
    // the case changes.
    keyboard.keys.push_back({&label, lower, upper});
    eng::Ref<hf::OnScreenKeyboard> self = &keyboard;
    auto* clickable = b.getComponent<eng::Button>();
    // The handler that button() may have set is moved into the new one and runs first, so it is
    // extended and not lost. The Ref is tested before use, in case the keyboard is gone by the
    // time of a click.
    clickable->onClick = [self, index, click = std::move(clickable->onClick)] {
        if (click) click();
        if (self) self->type(index);
    };
}

// Splits UTF-8 text into characters, each with its full byte sequence. A byte of the form 10xxxxxx
// continues the character before it: "ё-" is D1 91 2D, so the first piece takes two bytes and the
// second takes one. Plain indexing would cut Cyrillic and accented letters in half. Empty text
// gives an empty list.
std::vector<std::string> characters(std::string_view utf8) {
    std::vector<std::string> out;
    for (size_t i = 0; i < utf8.size();) {
        // Starting at one byte guarantees progress even if the text began with a continuation
        // byte.
        size_t n = 1;
        while (i + n < utf8.size() && (uint8_t(utf8[i + n]) & 0xC0) == 0x80) ++n;
        out.emplace_back(utf8.substr(i, n));
        i += n;
    }
    return out;
}

// One layout of four rows. Lower and upper match by position, so a row needs its characters in the
// same order in both.
struct KeyPage {
    const char* name;
    std::array<const char*, 4> lower, upper;
};

// A row may hold at most 11 characters. Eleven keys span 62 * 10 + 58 = 678, which fits the
// upright panel of 712; twelve would need 740. The order here is also the order of the keyboard's
// list of pages.
const KeyPage kPages[] = {
    {"KeysLatin",
     {"1234567890", "qwertyuiop", "asdfghjkl", "zxcvbnm"},
     {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"}},
    {"KeysCyrillic",
     {"йцукенгшщзх", "фывапролджэ", "ячсмитьбюъ", "ё-.,!?"},
     {"ЙЦУКЕНГШЩЗХ", "ФЫВАПРОЛДЖЭ", "ЯЧСМИТЬБЮЪ", "Ё-.,!?"}},
    {"KeysAccents",
     {"äöüßéèêëàâ", "çñíóúïîôûœ", "áåøæãõ", "-_.,!?'"},
     {"ÄÖÜẞÉÈÊËÀÂ", "ÇÑÍÓÚÏÎÔÛŒ", "ÁÅØÆÃÕ", "-_.,!?'"}},
};

// The name as it is typed, on a strip standing on the keyboard's top edge: the keyboard covers
// the field itself.
eng::Text& typedLine(Hub& hub, eng::GameObject& panel) {
    // Anchored to the panel's top with its pivot at its own bottom, so it stands 10 above the
    // panel at whatever height the panel has. As a child of the panel it appears and disappears
    // with it.
    eng::GameObject& strip = eng::createElement(hub.world, "TypedName", panel,
                                                {.anchorMin = anchor::top,
                                                 .anchorMax = anchor::top,
                                                 .position = {0, -10},
                                                 .size = {520, 60},
                                                 .pivot = anchor::bottom});
    auto& face = strip.addComponent<eng::Panel>(eng::Color::rgb(0x11131F));
    face.cornerRadius = 14;
    face.borderWidth = 3;
    face.borderColor = colour::kGold;
    eng::Text& line = text(hub, strip, "TypedText", RectDef::fill(14), 30, eng::Color::white(), "");
    line.align = eng::TextAlign::Left;
    return line;
}

}  // namespace

// A text field made of a bordered box that can be pressed, with a label inside. The press goes to
// def.editHandler, and the field is returned with its label set, so the caller can adjust the
// alignment.
eng::TextField& textFieldBox(Hub& hub, eng::GameObject& parent, const TextFieldBox& def) {
    eng::GameObject& box = eng::createElement(hub.world, def.name, parent, def.at);
    auto& face = box.addComponent<eng::Panel>(eng::Color::rgb(0x11131F));
    face.cornerRadius = 14;
    face.borderWidth = 3;
    face.borderColor = colour::kMuted;
    // The box gets its Button directly and not from the button() helper, so the click sound is
    // added by hand after it.
    box.addComponent<eng::Button>(def.editHandler);
    addClickSound(box);
    eng::Text& shown =
        text(hub, box, def.labelName, RectDef::fill(14), def.fontSize, eng::Color::white(), "");
    auto& field = box.addComponent<eng::TextField>();
    field.label = &shown;
    return field;
}

void buildOnScreenKeyboard(Hub& hub, eng::GameObject& card, eng::TextField& field) {
    eng::World& w = hub.world;
    // The panel hangs on the canvas and not on the card, so it is placed against the screen's
    // bottom edge.
    eng::GameObject& panel = eng::createElement(w, "OnScreenKeyboard", hub.canvas,
                                                RectDef::at(anchor::bottom, {0, -12}, {1000, 330}));
    // On an upright phone: as wide as the screen, with taller keys for a thumb.
    eng::placeWhenTall(panel, RectDef::at(anchor::bottom, {0, -8}, {712, 5 * kTallKeyStep + 24}));
    auto& face = panel.addComponent<eng::Panel>(eng::Color::rgb(0x1B1F33, 0.97f));
    face.cornerRadius = 24;
    face.borderWidth = 4;
    face.borderColor = colour::kCardEdge;
    // Hidden from the start. The script is put on the card and not on this panel, so hiding the
    // panel does not hide the script's own object.
    panel.setActive(false);
    auto& keys = card.addComponent<hf::OnScreenKeyboard>();
    keys.field = &field;
    keys.panel = &panel;
    // The keyboard has two places for the text: the field, and this strip that stays visible while
    // the panel covers the field.
    keys.echo = &typedLine(hub, panel);
    for (const KeyPage& p : kPages) {
        // The pages fill the same rectangle and lie on top of one another, so one at a time has to
        // be visible.
        eng::GameObject& page = eng::createElement(w, p.name, panel, RectDef::fill());
        for (int row = 0; row < 4; ++row) {
            auto lower = characters(p.lower[size_t(row)]), upper = characters(p.upper[size_t(row)]);
            // Centres a row of any length: keys stand 62 apart, so half the span is 31 for each
            // gap. Ten keys run from -279 to 279.
            float x0 = -float(lower.size() - 1) * 31;
            // Landscape rows lie at -128, -68, -8 and 52, above the control keys at 118. Upright
            // ones lie at -164, -82, 0 and 82, with the control keys one step lower at 164. If the
            // upper row is shorter, a key falls back to its lower character.
            for (size_t k = 0; k < lower.size(); ++k)
                keyButton(hub, page, keys, {x0 + 62 * float(k), -128 + 60 * float(row)},
                          {x0 + 62 * float(k), kTallKeyStep * (float(row) - 2)}, lower[k],
                          k < upper.size() ? upper[k] : lower[k]);
        }
        keys.pages.emplace_back(&page);
    }
    const struct {
        const char* name;
        // Landscape and upright have their own centre and width, because the five keys span 900 in
        // one and must fit a panel of 712 in the other.
        float x, width, tallX, tallWidth;
        const char* label;
        const char* handler;
        eng::Color face;
    } controls[] = {
        {"KeyShift", -380, 110, -295, 90, "⇧", "OnScreenKeyboard.Shift", colour::kSecondary},
        {"KeyPage", -250, 130, -177, 120, "ABC·АБВ", "OnScreenKeyboard.NextPage",
         colour::kSecondary},
        {"KeySpace", 0, 340, -5, 200, "", "OnScreenKeyboard.Space", eng::Color::rgb(0x3A4060)},
        {"KeyErase", 240, 110, 152, 90, "←", "OnScreenKeyboard.Erase", colour::kSecondary},
        {"KeyDone", 380, 140, 275, 130, "", "OnScreenKeyboard.Done", colour::kGo},
    };
    for (const auto& c : controls) {
        eng::GameObject& b =
            button(hub, panel, c.name, centred({c.x, 118}, {c.width, 54}), "", c.handler, c.face);
        eng::placeWhenTall(b, centred({c.tallX, kTallKeyStep * 2}, {c.tallWidth, kTallKeyHeight}));
        // Names are compared as string_view, since == on two char pointers would compare
        // addresses. Just the Done key takes its word from the translations.
        eng::Text& label = text(hub, b, "Label", RectDef::fill(6), 26, eng::Color::white(),
                                std::string_view(c.name) == "KeyDone" ? "button.done" : "");
        // The fixed label is written when there is one; otherwise the text chosen by id above is
        // left alone.
        if (*c.label) label.text = c.label;
    }
}

namespace {

// The keyboard is built last because it needs the finished field. PlayerName and the keyboard both
// go on the card and point to the same field.
void nameRow(Hub& hub, eng::GameObject& card, float y) {
    rowHead(hub, card, y, Icon::Pencil, "settings.name", kRight);
    eng::TextField& field = textFieldBox(hub, card,
                                         {.name = "NameField",
                                          .labelName = "NameText",
                                          .at = centred({kRight + 150, y}, {300, 60}),
                                          .editHandler = "PlayerName.Edit",
                                          .fontSize = 28});
    field.label->align = eng::TextAlign::Left;
    auto& name = card.addComponent<hf::PlayerName>();
    name.field = &field;
    buildOnScreenKeyboard(hub, card, field);
}

}  // namespace

void buildSettingsPage(Hub& hub) {
    eng::GameObject& card =
        page(hub, hf::hubpage::kSettings, kCard, colour::kSecondary, "settings.title");
    // The script sits on the page, the card's parent, and is also given to the menu controller.
    auto& settings = card.parent()->addComponent<hf::SettingsPage>();
    hub.menu.Settings = &settings;
    // Returns a reference, so toggleRow writes its two labels straight into the script's table. A
    // copy here would leave the table unfilled.
    auto labels = [&settings](hf::SettingsPage::Toggle t) -> auto& {
        return settings.labels[size_t(t)];
    };
    using Toggle = hf::SettingsPage::Toggle;
    tallCard(card, kTallCard);
    // Remembers where the left column begins among the card's children. The page may already have
    // children such as its title, so the count cannot be assumed to be zero.
    size_t column = card.children().size();
    toggleRow(hub, card, -170, Icon::Music, "settings.music", "MusicButton", "SetMusic",
              labels(Toggle::Music), "settings.on", "settings.off", true);
    volumeRow(hub, card, -105, "MusicVolume", hf::keys::kMusicVolume, hf::kMusicGroup);
    toggleRow(hub, card, -25, Icon::Speaker, "settings.sfx", "SoundButton", "SetSoundFX",
              labels(Toggle::SoundFX), "settings.on", "settings.off", true);
    volumeRow(hub, card, 40, "SoundVolume", hf::keys::kSFXVolume, hf::kEffectsGroup);
    toggleRow(hub, card, 120, Icon::Drop, "settings.blood", "BloodButton", "SetBlood",
              labels(Toggle::Blood), "settings.on", "settings.off", true);
    // Marks the joystick row for a shift of its own. Upright toggles are 72 high, so the usual 75
    // between rows leaves 3; the extra 12 makes it 15.
    const size_t joystick = card.children().size();
    toggleRow(hub, card, 195, Icon::Stick, "settings.joystick", "JoystickButton", "SetJoystick",
              labels(Toggle::Joystick), "settings.left", "settings.right", false);
    // A little more room between the two toggles than their landscape rows have.
    eng::moveWhenTall(card, joystick, {0, 12});
    // Moves the children from the index to the end, so it must run before the next column is
    // added. The joystick row gets both shifts, {280, -288} in total.
    eng::moveWhenTall(card, column, kTallLeft);
    column = card.children().size();
    languageRow(hub, card, -170);
    backgroundChooser(hub, card, 10);
    eng::moveWhenTall(card, column, kTallRight);
    // The name row is a group of its own, so that it can sit between the two columns on an upright
    // phone: its y of 195 becomes -5, below the joystick at -93 and above the language at 80.
    column = card.children().size();
    nameRow(hub, card, 195);
    eng::moveWhenTall(card, column, kTallName);

    // Also leaves the space from 276 onwards free for the controls button, which buildControlsPage
    // adds to this card.
    eng::resizeWhenTall(button(hub, card, "SettingsBackButton",
                               RectDef::at(anchor::bottomLeft, {36, -30}, {220, 64}), "button.back",
                               menuHandler("CloseSettings"), colour::kSecondary),
                        {220, kTallButtonHeight});
    // The consent question lives in the start-up scene; without it there is nothing to ask again.
    if (hub.world.hasScene(hf::scenes::kSplash))
        tallMoved(button(hub, card, "PrivacyButton",
                         RectDef::at(anchor::bottomRight, {-36, -30}, {340, 64}),
                         "settings.ask_again", menuHandler("OpenSplashScreen"), colour::kSecondary),
                  kTallSecondRow);
    // The lookup gives null when the start-up scene is absent and the button was not made, so this
    // block is then skipped.
    if (eng::GameObject* ask = card.findChild("PrivacyButton")) {
        eng::resizeWhenTall(*ask, {340, kTallButtonHeight});
        // The longest label of the row: on two lines it keeps a readable size in every language.
        auto* label = ask->findChild("Label")->getComponent<eng::Text>();
        label->shrinkToFit = false;
        label->wrap = true;
        label->fontSize = 21;
    }
    // The consent screen, and the promoted app once that is answered.
    if (hub.world.hasScene(hf::scenes::kGdpr)) {
        eng::GameObject& entry = button(hub, card, "PrivacyEntryButton",
                                        RectDef::at(anchor::bottomRight, {-396, -30}, {260, 64}),
                                        "settings.privacy", "", colour::kSecondary);
        // The handler runs long after this function has returned, so it captures the world's
        // address and not the hub parameter.
        eng::World* world = &hub.world;
        entry.getComponent<eng::Button>()->onClick = [world] {
            // The page to return to is set first, because the next call leads away from the
            // settings.
            hf::comeBackTo(hf::hubpage::kSettings);
            openPrivacyEntry(*world);
        };
        // tallMoved hands back the button, so the shift and the new size can be chained.
        eng::resizeWhenTall(tallMoved(entry, kTallSecondRow), {260, kTallButtonHeight});
    }
    // Comes last: it puts its own button on this card after the columns have been shifted, so that
    // button stays out of their moves.
    buildControlsPage(hub, card);
}

}  // namespace content::hub

// The controls page: each player's steering keys and pad buttons, reset, and the shakes and
// flashes toggle.
namespace content::hub {
namespace {

// Indexed by the number of an eng::Action, so the order must match that enum. If kActionCount
// grew, the new entries would be null until an id is added.
constexpr const char* kActionIds[eng::kActionCount] = {"controls.left", "controls.right",
                                                       "controls.up", "controls.down"};

void bindingButton(Hub& hub, eng::GameObject& card, hf::ControlsMenu& menu, int player, int action,
                   bool pad, Vec2 at) {
    // Numbers players from 1 in the name: the first player's keyboard buttons begin with
    // BindingKey1, the second's pad buttons with BindingPad2.
    std::string name = std::string("Binding") + (pad ? "Pad" : "Key") + std::to_string(player + 1) +
                       eng::Controls::actionName(eng::Action(action));
    eng::GameObject& b =
        button(hub, card, name.c_str(), centred(at, {170, 54}), "", "", eng::Color::rgb(0x3A4060));
    // 76 - 8 = 68 high, which leaves the same gap of 8 as landscape has, with 54 at a step of 62.
    eng::resizeWhenTall(b, {170, kTallBindingStep - 8});
    eng::Text& label =
        text(hub, b, (name + "Label").c_str(), RectDef::fill(6), 26, eng::Color::white(), "");
    // The script gets the label for this player and action, so it can show the current binding
    // there; pad chooses which of the row's two fields is filled.
    auto& row = menu.rows[size_t(player)][size_t(action)];
    (pad ? row.pad : row.key) = &label;
    eng::Ref<hf::ControlsMenu> self = &menu;
    auto* clickable = b.getComponent<eng::Button>();
    // Values are captured by copy because the loop variables are gone at click time. The button's
    // earlier handler runs first, even when the menu no longer exists.
    clickable->onClick = [self, player, action, pad, click = std::move(clickable->onClick)] {
        if (click) click();
        if (!self) return;
        if (pad)
            self->listenForButton(player, eng::Action(action));
        else
            self->listenForKey(player, eng::Action(action));
    };
}

void playerColumn(Hub& hub, eng::GameObject& card, hf::ControlsMenu& menu, int player, float x) {
    // The order of children matters here: three headings, then a label, a key button and a pad
    // button per action. buildControlsPage finds the rows by that count, so an added element would
    // shift the wrong things.
    text(hub, card, "PlayerHead", centred({x, -200}, {420, 44}), 32, colour::kGold,
         player == 0 ? "controls.player1" : "controls.player2");
    text(hub, card, "KeyHead", centred({x - 10, -155}, {170, 34}), 22, colour::kMuted,
         "controls.key");
    text(hub, card, "PadHead", centred({x + 175, -155}, {170, 34}), 22, colour::kMuted,
         "controls.pad");
    for (int a = 0; a < eng::kActionCount; ++a) {
        // Rows lie at -105, -43, 19 and 81, with their buttons 8 apart.
        float y = -105 + 62 * float(a);
        eng::Text& label = text(hub, card, "ActionLabel", centred({x - 195, y}, {170, 40}), 26,
                                eng::Color::white(), kActionIds[a]);
        label.align = eng::TextAlign::Left;
        bindingButton(hub, card, menu, player, a, false, {x - 10, y});
        bindingButton(hub, card, menu, player, a, true, {x + 175, y});
    }
}

// Its upright places are fixed ones near the foot of the card, so y counts in landscape alone.
void flashesRow(Hub& hub, eng::GameObject& card, hf::ControlsMenu& menu, float y) {
    eng::Text& label = text(hub, card, "FlashesLabel", centred({-120, y}, {480, 40}), 26,
                            eng::Color::white(), "controls.flashes");
    label.align = eng::TextAlign::Right;
    eng::placeWhenTall(label.gameObject(), centred({-100, kTallFlashesY}, {420, 40}));
    eng::GameObject& b = button(hub, card, "FlashesButton", centred({220, y}, {180, 56}), "",
                                "ControlsMenu.SetReduceFlashes", kOff);
    eng::placeWhenTall(b, centred({220, kTallFlashesY}, {180, 72}));
    auto label2 = [&](const char* objectName, const char* id) -> eng::GameObject& {
        return text(hub, b, objectName, RectDef::fill(8), 26, eng::Color::white(), id).gameObject();
    };
    eng::GameObject& on = label2("FlashesButtonA", "settings.on");
    eng::GameObject& off = label2("FlashesButtonB", "settings.off");
    // The script gets both labels, while ToggleLook below gets the "on" label to choose the face
    // colour by.
    menu.FlashOnTxt = &on;
    menu.FlashOffTxt = &off;
    auto& look = b.addComponent<ToggleLook>();
    look.onLabel = &on;
    look.face = b.getComponent<eng::Panel>();
    look.on = kOn;
    look.off = kOff;
}

}  // namespace

// Builds the controls page and also adds the button that opens it to the settings card passed in.
void buildControlsPage(Hub& hub, eng::GameObject& settingsCard) {
    eng::GameObject& card =
        page(hub, hf::hubpage::kControls, kCard, colour::kSecondary, "controls.title");
    // On the canvas, which is always live, so that the settings page's button reaches it while
    // this page is still hidden.
    auto& menu = hub.canvas.addComponent<hf::ControlsMenu>();
    // Copied from the main menu, so hub.menu.Pages has to be filled before this function runs.
    menu.Pages = hub.menu.Pages;
    menu.Page = card.parent();
    // Page and menu point to each other: the menu knows which page is its own, and the page's
    // script can reach the menu on the canvas.
    card.parent()->addComponent<hf::ControlsPage>().menu = &menu;
    tallCard(card, kTallCard);
    // On an upright phone the second player's column goes under the first one's.
    // On an upright phone the second player's column goes under the first one's, and the rows
    // spread out for taller buttons.
    for (int player = 0; player < 2; ++player) {
        // The index is taken before the column is built, so it points to that column's first
        // heading.
        size_t first = card.children().size();
        playerColumn(hub, card, menu, player, player == 0 ? -300 : 300);
        for (int a = 1; a < eng::kActionCount; ++a)
            eng::moveWhenTall(card, first + 3 + 3 * size_t(a), {0, kTallBindingStep - 62});
        // Moves the whole column, headings included, after the rows were spread. The loop above
        // shifts from action a onwards by 14, so the shifts add up: 14, 28 and 42, and the step
        // grows from 62 to 76. Both columns end up centred on x = 10, one below the other.
        eng::moveWhenTall(card, first, player == 0 ? Vec2{310, -290} : Vec2{-290, 110});
    }
    // Starts out as a hint; the menu keeps the label and can replace its text later.
    eng::Text& message = text(hub, card, "ControlsMessage", centred({0, 150}, {1000, 40}), 24,
                              colour::kGold, "controls.hint");
    eng::placeWhenTall(message.gameObject(), centred({0, 310}, {640, 40}));
    menu.Message = &message;
    // At 204 the button spans 176 to 232, between the message, which ends at 170, and the buttons
    // along the bottom.
    flashesRow(hub, card, menu, 204);
    eng::resizeWhenTall(button(hub, card, "ControlsBackButton",
                               RectDef::at(anchor::bottomLeft, {36, -30}, {220, 64}), "button.back",
                               "ControlsMenu.Close", colour::kSecondary),
                        {220, kTallButtonHeight});
    eng::resizeWhenTall(button(hub, card, "ControlsResetButton",
                               RectDef::at(anchor::bottomRight, {-36, -30}, {300, 64}),
                               "controls.reset", "ControlsMenu.ResetControls", colour::kSecondary),
                        {300, kTallButtonHeight});
    // Stands right of the settings page's back button: 36 + 220 + 20 = 276. A wider back button
    // would need this offset changed too.
    eng::resizeWhenTall(button(hub, settingsCard, "ControlsButton",
                               RectDef::at(anchor::bottomLeft, {276, -30}, {240, 64}),
                               "settings.controls", "ControlsMenu.Open", colour::kPrimary),
                        {240, kTallButtonHeight});
}

}  // namespace content::hub
