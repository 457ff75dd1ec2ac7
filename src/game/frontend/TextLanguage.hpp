#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "game/frontend/Translations.hpp"

namespace eng {
class Text;
}

namespace hf {

// Shows its object's text in the language stored under "language", and follows a change of the
// setting on the next physics step. Because the check rides on the physics step, a change made
// while the time scale is 0 shows once time runs again.
class TextLanguage : public eng::Component {
  public:
    eng::Ref<eng::Text> text;  // the object's own text, fetched when the script starts
    // The five translations in language order 0..4.
    std::string RusText, EngText, GerText, FrenText, IspText;
    int CurrentL = 0;  // the language index shown

    void onStarted() override;
    void onFixedStep() override;

    // Puts the translation of CurrentL on the text; an index outside 0..4 leaves it as it is.
    void SetLanguage();

    // Fills the five translations from the shared table, placeholders filled in each.
    void setFromId(std::string_view id, TextArgs args = {});
    // The same for a counted text: each language gets the form `count` takes there (trCount).
    void setFromCount(std::string_view id, long long count, TextArgs args = {});
    // The translation for a language index; null outside 0..4.
    const std::string* variant(int language) const;

  private:
    int languageSetting() const;
    std::array<std::string*, kLanguageCount> fields();
};

// Localises a label in one line: adds (or reuses) the label object's TextLanguage, fills it from
// the table and shows the stored language at once, so the label reads right before its first step.
TextLanguage& localize(eng::Text& text, std::string_view id, TextArgs args = {});
// The same for a counted text ("+{n} coins"): "{n}" is the count, in its plural form per language.
TextLanguage& localizeCount(eng::Text& text, std::string_view id, long long count,
                            TextArgs args = {});

// Names "TextLanguage.SetLanguage" for buttons and automation; repeated calls are harmless.
void registerLocalisationHandlers();

}  // namespace hf
