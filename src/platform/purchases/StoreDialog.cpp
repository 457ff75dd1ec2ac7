/*
 * Builds the payment sheet as a canvas of its own and reports the player's choice through one
 * callback. The words are looked up first, then the definition moves into the StoreDialog
 * component on the canvas root, and both buttons lead to its answer(). A flag shared by answer()
 * and onDestroyed() makes sure the callback runs at most once, whether the sheet is pressed or
 * torn down.
 */
#include "platform/purchases/StoreDialog.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIRect.hpp"

namespace plat::purchases {
namespace {

using eng::Color;
using eng::GameObject;
using eng::RectDef;
namespace anchor = eng::anchor;

std::string say(const DialogDef& def, std::string_view key, std::string_view english) {
    // An unset text source would throw when called, so it is tested first; an empty result falls
    // back to the English words.
    std::string text = def.text ? def.text(key) : std::string();
    return text.empty() ? std::string(english) : text;
}

eng::Text& label(eng::World& w, const char* name, GameObject& parent, const RectDef& at,
                 const std::string& text, float size, Color colour) {
    auto& t = eng::createElement(w, name, parent, at).addComponent<eng::Text>(text, size, colour);
    // The text lies over its button or sheet and must not take the presses meant for what is
    // behind it.
    t.blocksPointers = false;
    return t;
}

void button(eng::World& w, const char* name, GameObject& parent, const RectDef& at,
            const std::string& text, Color face, std::function<void()> onClick) {
    GameObject& b = eng::createElement(w, name, parent, at);
    auto& panel = b.addComponent<eng::Panel>(face);
    panel.cornerRadius = 12;
    b.addComponent<eng::Button>(std::move(onClick));
    label(w, "Label", b, RectDef::fill(), text, 30, Color::white()).bold = true;
}

}  // namespace

void StoreDialog::answer(bool confirmed) {
    if (answered_) return;
    // Set before destroy(), so the onDestroyed() that follows does not report a cancellation after
    // a confirmation.
    answered_ = true;
    gameObject().setActive(false);
    world().destroy(&gameObject());
    // The callback is moved to a local, so it no longer depends on this component while it runs.
    // It comes last because it may start new work, such as opening another dialog.
    if (auto answered = std::move(def_.answered)) answered(confirmed);
}

void StoreDialog::onDestroyed() {
    // Teardown without a press counts as a cancellation, so whoever opened the dialog still gets
    // an answer.
    if (answered_) return;
    answered_ = true;
    if (auto answered = std::move(def_.answered)) answered(false);
}

GameObject& openStoreDialog(eng::World& w, DialogDef def) {
    const std::string header = say(def, "store.header", "Confirm your purchase");
    const std::string title = say(def, "store.product." + def.productId, def.title);
    const std::string confirm = say(def, "store.confirm", "Buy");
    const std::string cancel = say(def, "store.cancel", "Cancel");
    // Copied here, like the words above, because def is moved from before the labels are made.
    const std::string price = def.price;
    w.beginBatch();
    GameObject& root = eng::createCanvas(w, dialog::kRoot, dialog::kSortingOrder);
    // Loading another scene leaves the sheet open, so a purchase under way is not cancelled by it.
    root.setSurviveLoads(true);
    // The backdrop takes every pointer: nothing of the game can be pressed behind the sheet.
    eng::createElement(w, "StoreBackdrop", root, RectDef::fill())
        .addComponent<eng::Panel>(Color::rgb(0x000000, 0.6f));
    GameObject& sheet =
        eng::createElement(w, "StoreSheet", root, RectDef::at(anchor::center, {0, 0}, {640, 400}));
    auto& face = sheet.addComponent<eng::Panel>(Color::rgb(0xF4F5F8));
    face.cornerRadius = 18;
    // Attached to the root, not the sheet, so the object that answer() hides and destroys is the
    // whole canvas, backdrop included.
    auto& dialogScript = root.addComponent<StoreDialog>(std::move(def));
    label(w, "StoreHeader", sheet, RectDef::at(anchor::top, {0, 26}, {580, 36}), header, 26,
          Color::rgb(0x5A5F6E));
    label(w, dialog::kTitle, sheet, RectDef::at(anchor::top, {0, 90}, {580, 56}), title, 42,
          Color::rgb(0x1C1F2A))
        .bold = true;
    label(w, dialog::kPrice, sheet, RectDef::at(anchor::top, {0, 160}, {580, 60}), price, 50,
          Color::rgb(0x1E8E3E))
        .bold = true;
    // The click handlers hold a Ref and test it, so a press arriving after the dialog is gone does
    // nothing.
    eng::Ref<StoreDialog> self = &dialogScript;
    // Offsets of -150 and 150 with a width of 250 leave a gap of 50 between the buttons.
    button(w, dialog::kCancel, sheet, RectDef::at(anchor::bottom, {-150, -36}, {250, 80}), cancel,
           Color::rgb(0x8A8F9C), [self] {
               if (self) self->answer(false);
           });
    button(w, dialog::kConfirm, sheet, RectDef::at(anchor::bottom, {150, -36}, {250, 80}), confirm,
           Color::rgb(0x1E8E3E), [self] {
               if (self) self->answer(true);
           });
    w.endBatch();
    return root;
}

}  // namespace plat::purchases
