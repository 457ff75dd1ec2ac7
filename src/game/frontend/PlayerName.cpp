/*
 * Keeps a text field and the stored player name in step. onStarted loads the name and hooks the
 * end of an edit to Save, which trims the text, shows the result in the field and stores it; the
 * physics step renews the placeholder when the language changes.
 */
#include "game/frontend/PlayerName.hpp"

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/ui/TextField.hpp"
#include "game/frontend/Translations.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {
namespace {

// Leading or trailing whitespace as a player types it: ASCII blanks, U+00A0 and U+3000.
size_t blankAt(std::string_view s, size_t i) {
    // Returns the blank's length in bytes, or 0. The index must be inside the string; substr
    // shortens itself near the end.
    if (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r') return 1;
    if (s.substr(i, 2) == "\xC2\xA0") return 2;
    if (s.substr(i, 3) == "\xE3\x80\x80") return 3;
    return 0;
}

// Testing the last byte alone works because bytes inside a multi-byte UTF-8 character are never
// ASCII.
size_t blankBefore(std::string_view s, size_t end) {
    if (end >= 1 && blankAt(s, end - 1) == 1) return 1;
    if (end >= 2 && s.substr(end - 2, 2) == "\xC2\xA0") return 2;
    if (end >= 3 && s.substr(end - 3, 3) == "\xE3\x80\x80") return 3;
    return 0;
}

}  // namespace

std::string PlayerName::trimmed(std::string_view name) {
    // The large limit keeps leading blanks from using up the 16 characters: 20 spaces and "Ann"
    // give "Ann". The real limit applies after trimming.
    std::string clean = eng::TextField::clean(name, 1 << 20);
    std::string_view s = clean;
    while (!s.empty())
        if (size_t n = blankAt(s, 0))
            s.remove_prefix(n);
        else
            break;
    while (!s.empty())
        if (size_t n = blankBefore(s, s.size()))
            s.remove_suffix(n);
        else
            break;
    return eng::TextField::clean(s, kMaxCharacters);
}

void PlayerName::onStarted() {
    eng::TextField* f = field.get();
    if (!f) return;
    f->maxCharacters = kMaxCharacters;
    const eng::ProgressStore* store = world().store();
    f->text = trimmed(store ? store->getString(keys::kMyName) : "");
    // The callback holds a checked reference instead of a bare this, as the field may outlive this
    // component.
    eng::Ref<PlayerName> self = this;
    f->onEndEdit = [self](const std::string&) {
        if (self) self->Save();
    };
    // Sets the placeholder without waiting for the first physics step.
    onFixedStep();
}

// The placeholder follows the language like every other text, on the physics step.
void PlayerName::onFixedStep() {
    eng::TextField* f = field.get();
    int language = storedLanguage(world().store());
    if (!f || language == language_) return;
    language_ = language;
    f->placeholder = tr("settings.name.placeholder", language);
}

void PlayerName::Edit() {
    if (eng::TextField* f = field.get()) f->focus();
}

void PlayerName::Save() {
    eng::TextField* f = field.get();
    auto* store = world().store();
    if (!f || !store) return;
    f->text = trimmed(f->text);
    store->setString(keys::kMyName, f->text);
}

void PlayerName::registerHandlers() {
    eng::Handlers::add<PlayerName>("PlayerName", "Edit", &PlayerName::Edit);
    eng::Handlers::add<PlayerName>("PlayerName", "Save", &PlayerName::Save);
}

}  // namespace hf
