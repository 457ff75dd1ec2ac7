/*
 * Keeps a label in the stored language. onStarted() fetches the Text and shows the current
 * variant; onFixedStep() then polls the setting and calls SetLanguage() when it differs from
 * CurrentL. localize() attaches or reuses the component and fills its strings through setFromId().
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
    int language = languageSetting();
    if (language == CurrentL) return;
    // Recorded even when outside 0..4, in which case the label keeps its previous text.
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

void TextLanguage::setFromId(std::string_view id, TextArgs args) {
    const Translations& table = Translations::shared();
    // The order must match the cases of variant(), since k is the language index. Arguments are
    // filled in now for each language, so a later switch does not need them again.
    std::string* fields[] = {&RusText, &EngText, &GerText, &FrenText, &IspText};
    for (int k = 0; k < kLanguageCount; ++k) *fields[k] = formatText(table.text(id, k), args);
}

TextLanguage& localize(eng::Text& text, std::string_view id, TextArgs args) {
    registerLocalisationHandlers();
    eng::GameObject& object = text.gameObject();
    TextLanguage* language = object.getComponent<TextLanguage>();
    if (!language) language = &object.addComponent<TextLanguage>();
    language->setFromId(id, args);
    // Written straight to the label, because a new component has no `text` before onStarted() and
    // a reused one may hold an outdated CurrentL.
    if (const std::string* now = language->variant(storedLanguage(text.world().store())))
        text.text = *now;
    return *language;
}

void registerLocalisationHandlers() {
    eng::Handlers::add<TextLanguage>("TextLanguage", "SetLanguage", &TextLanguage::SetLanguage);
}

}  // namespace hf
