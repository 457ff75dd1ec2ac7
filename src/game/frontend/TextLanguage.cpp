/*
 * Keeps labels in the stored language. A component holds one text per language, shows the right
 * one when it starts and compares the stored index again on fixed steps. The localize functions
 * fill those texts from the shared table and write the label themselves, without waiting for the
 * start.
 */
#include "game/frontend/TextLanguage.hpp"

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/ui/Text.hpp"

namespace hf {

int TextLanguage::languageSetting() const {
    return storedLanguage(world().store());
}

void TextLanguage::onStarted() {
    text = gameObject().getComponent<eng::Text>();
    if (!text)
        eng::Log::warn("TextLanguage on '" + gameObject().name() +
                       "': no Text on the object; nothing is localised");
    CurrentL = languageSetting();
    SetLanguage();
}

void TextLanguage::onFixedStep() {
    // CurrentL holds the index last applied, so the label is rewritten only when the stored one
    // differs. An index without a translation is remembered too and leaves the old text standing.
    int language = languageSetting();
    if (language == CurrentL) return;
    CurrentL = language;
    SetLanguage();
}

const std::string* TextLanguage::variant(int language) const {
    switch (language) {
        case 0:
            return &RusText;
        case 1:
            return &EngText;
        case 2:
            return &GerText;
        case 3:
            return &FrenText;
        case 4:
            return &IspText;
        default:
            return nullptr;
    }
}

void TextLanguage::SetLanguage() {
    eng::Text* label = text.get();
    const std::string* translation = variant(CurrentL);
    if (label && translation) label->text = *translation;
}

// The order must match the cases in variant: texts are written through this array by index and
// read back through variant.
std::array<std::string*, kLanguageCount> TextLanguage::fields() {
    return {&RusText, &EngText, &GerText, &FrenText, &IspText};
}

void TextLanguage::setFromId(std::string_view id, TextArgs args) {
    const Translations& table = Translations::shared();
    for (int k = 0; k < kLanguageCount; ++k) *fields()[k] = formatText(table.text(id, k), args);
}

void TextLanguage::setFromCount(std::string_view id, long long count, TextArgs args) {
    // The form is chosen per language: a count of 2 takes Few in Russian but Other in English.
    for (int k = 0; k < kLanguageCount; ++k) *fields()[k] = trCount(id, k, count, args);
}

namespace {

// The label's TextLanguage, added when it has none; `fill` sets its five texts, and the stored
// language shows at once.
template <class Fill>
TextLanguage& localizeWith(eng::Text& text, Fill fill) {
    registerLocalisationHandlers();
    eng::GameObject& object = text.gameObject();
    TextLanguage* language = object.getComponent<TextLanguage>();
    if (!language) language = &object.addComponent<TextLanguage>();
    fill(*language);
    // Written straight to the label because SetLanguage relies on the text handle and CurrentL,
    // which onStarted fills in.
    if (const std::string* now = language->variant(storedLanguage(text.world().store())))
        text.text = *now;
    return *language;
}

}  // namespace

TextLanguage& localize(eng::Text& text, std::string_view id, TextArgs args) {
    return localizeWith(text, [&](TextLanguage& l) { l.setFromId(id, args); });
}

TextLanguage& localizeCount(eng::Text& text, std::string_view id, long long count, TextArgs args) {
    return localizeWith(text, [&](TextLanguage& l) { l.setFromCount(id, count, args); });
}

void registerLocalisationHandlers() {
    eng::Handlers::add<TextLanguage>("TextLanguage", "SetLanguage", &TextLanguage::SetLanguage);
}

}  // namespace hf
