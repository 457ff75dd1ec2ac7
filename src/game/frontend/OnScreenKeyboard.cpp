/*
 * Opens a key panel while a text field has focus and turns presses into edits of that field.
 * Nothing typed is kept here: the field owns the text and the echo line copies it each frame. The
 * case and the page number are the state, and each method that changes them calls refresh(), which
 * redraws the labels and pages from them.
 */
#include "game/frontend/OnScreenKeyboard.hpp"

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextField.hpp"

namespace hf {

void OnScreenKeyboard::onStarted() {
    refresh();
}

void OnScreenKeyboard::onFrame() {
    bool editing = field && field->focused();
    if (panel && panel->activeSelf() != editing) panel->setActive(editing);
    if (editing && echo && field->label) echo->text = field->label->text;
}

void OnScreenKeyboard::onDisabled() {
    if (panel) panel->setActive(false);
}

void OnScreenKeyboard::type(size_t key) {
    // An unknown key or a missing field leaves the shift as it was, so the capital is still
    // pending.
    if (key >= keys.size() || !field) return;
    field->insert(shift ? keys[key].upper : keys[key].lower);
    // A capital for the first letter, as phones do, then back to small letters.
    if (shift) {
        shift = false;
        refresh();
    }
}

void OnScreenKeyboard::Shift() {
    shift = !shift;
    refresh();
}

void OnScreenKeyboard::NextPage() {
    if (pages.empty()) return;
    // Wraps to the first page: with two pages, 0 gives 1 and 1 gives 0. The empty list has to
    // return first, as the remainder would divide by zero.
    pageShown = (pageShown + 1) % int(pages.size());
    refresh();
}

void OnScreenKeyboard::Space() {
    if (field) field->insert(" ");
}

void OnScreenKeyboard::Erase() {
    if (field) field->erase();
}

// The panel is not hidden here; onFrame() does that once the field no longer reports focus.
void OnScreenKeyboard::Done() {
    if (field) field->endEdit();
}

void OnScreenKeyboard::refresh() {
    for (size_t k = 0; k < pages.size(); ++k)
        if (pages[k]) pages[k]->setActive(int(k) == pageShown);
    for (Key& key : keys)
        if (key.label) key.label->text = shift ? key.upper : key.lower;
}

void OnScreenKeyboard::registerHandlers() {
    using H = eng::Handlers;
    H::add<OnScreenKeyboard>("OnScreenKeyboard", "Shift", &OnScreenKeyboard::Shift);
    H::add<OnScreenKeyboard>("OnScreenKeyboard", "NextPage", &OnScreenKeyboard::NextPage);
    H::add<OnScreenKeyboard>("OnScreenKeyboard", "Space", &OnScreenKeyboard::Space);
    H::add<OnScreenKeyboard>("OnScreenKeyboard", "Erase", &OnScreenKeyboard::Erase);
    H::add<OnScreenKeyboard>("OnScreenKeyboard", "Done", &OnScreenKeyboard::Done);
}

}  // namespace hf
