/*
 * Looks up the count-in's closing word in the translation table. The overload taking a store only
 * turns it into an index and passes it on, so both routes get the same range check.
 */
#include "content/countin/CountInWord.hpp"

#include <optional>
#include <string>

#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "game/frontend/Translations.hpp"
#include "game/state/MatchState.hpp"

namespace content {

std::string_view countInWord(int languageIndex) {
    if (languageIndex < 0 || languageIndex >= hf::kLanguageCount) {
        // Warned once per index: the count-in asks every frame it shows the word.
        std::optional<int>& warnedFor = hf::match().process.reportedCountInLanguage;
        // An empty optional differs from any int, so the first bad index is reported. Only the
        // latest one is kept: -1, -2, -1 warns three times.
        if (warnedFor != languageIndex) {
            eng::Log::warn("Language index " + std::to_string(languageIndex) +
                           " is unknown; the count-in speaks Russian");
            warnedFor = languageIndex;
        }
        languageIndex = 0;
    }
    return hf::Translations::shared().text("countin.fight", languageIndex);
}

std::string_view countInWord(const eng::ProgressStore* store) {
    return countInWord(hf::storedLanguage(store));
}

}  // namespace content
