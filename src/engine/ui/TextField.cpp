/*
 * Edits a UTF-8 string from the keyboard and mirrors it into a label. While focused, onFrame
 * passes typed text to insert, then handles Backspace, then Enter; refresh rewrites the label with
 * the caret or the placeholder. focus and endEdit switch the input's text entry on and off as a
 * pair. characterCount and clean walk the bytes with sequenceAt, stepping over a malformed byte
 * one at a time.
 */
#include "engine/ui/TextField.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Text.hpp"

namespace eng {
namespace {

// Length of the UTF-8 sequence starting at s[i] when it is well formed, else 0.
size_t sequenceAt(std::string_view s, size_t i) {
    auto b = uint8_t(s[i]);
    // The lead byte's top bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray continuation
    // byte gives 0.
    size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((uint8_t(s[i + k]) & 0xC0) != 0x80) return 0;
    return n;
}

uint32_t codepointAt(std::string_view s, size_t i, size_t n) {
    if (n == 1) return uint8_t(s[i]);
    // The mask drops the length bits: 0xC3 0xA9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    uint32_t cp = uint8_t(s[i]) & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (uint8_t(s[i + k]) & 0x3F);
    return cp;
}

bool printable(uint32_t cp) {
    return cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0) && !(cp >= 0xD800 && cp < 0xE000);
}

}  // namespace

size_t TextField::characterCount(std::string_view s) {
    size_t count = 0;
    for (size_t i = 0; i < s.size();) {
        size_t n = sequenceAt(s, i);
        i += n ? n : 1;
        count += n ? 1 : 0;
    }
    return count;
}

std::string TextField::clean(std::string_view s, int limit) {
    std::string out;
    int count = 0;
    for (size_t i = 0; i < s.size() && count < limit;) {
        size_t n = sequenceAt(s, i);
        if (n && printable(codepointAt(s, i, n))) {
            out.append(s.substr(i, n));
            ++count;
        }
        i += n ? n : 1;
    }
    return out;
}

void TextField::focus() {
    if (focused_) return;
    // The others must end first, because their endEdit turns text entry off and would undo the
    // switch-on below.
    for (TextField* other : world().findComponents<TextField>())
        if (other != this && other->focused_) other->endEdit();
    focused_ = true;
    if (Input* input = world().input()) input->setTextEntry(true);
    refresh();
}

void TextField::endEdit() {
    if (!focused_) return;
    // Cleared before the listener runs, so an endEdit called from inside it returns at once.
    focused_ = false;
    if (Input* input = world().input()) input->setTextEntry(false);
    // The listener may tidy the text (a name is trimmed); the label shows what it kept.
    if (onEndEdit) onEndEdit(text);
    refresh();
}

void TextField::insert(std::string_view utf8) {
    // Room is zero or negative when the text was set at or over the limit directly; nothing is
    // added then.
    int room = maxCharacters - int(characterCount(text));
    if (room > 0) text += clean(utf8, room);
    refresh();
}

void TextField::erase() {
    size_t end = text.size();
    while (end > 0 && (uint8_t(text[end - 1]) & 0xC0) == 0x80) --end;  // continuation bytes
    // end now stands just after the lead byte, so this cuts from the lead byte on; empty text
    // stays empty.
    text.erase(end > 0 ? end - 1 : 0);
    refresh();
}

void TextField::onFrame() {
    if (focused_) {
        if (Input* input = world().input()) {
            if (!input->typedText().empty()) insert(input->typedText());
            if (input->keyDown(Key::Backspace)) erase();
            if (input->keyDown(Key::Enter)) return endEdit();
        }
    }
    refresh();
}

void TextField::onDisabled() {
    endEdit();
}

void TextField::refresh() {
    Text* shown = label.get();
    if (!shown) return;
    // The caret blinks twice a second in real time, so it blinks in a paused game too.
    bool caret = focused_ && int(world().time().unscaledTime * 2) % 2 == 0;
    if (text.empty() && !focused_) {
        shown->text = placeholder;
        shown->color = placeholderColor;
    } else {
        shown->text = text + (focused_ ? (caret ? "|" : " ") : "");
        shown->color = textColor;
    }
}

}  // namespace eng
