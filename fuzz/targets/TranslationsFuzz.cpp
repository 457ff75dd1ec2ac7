/*
 * Reads the bytes as a translation table, then looks up and formats each text it holds. The
 * results are dropped, since the lookups and the formatting are themselves what is exercised.
 */
#include <string>
#include <string_view>

#include "FuzzTargets.hpp"
#include "engine/Log.hpp"
#include "game/frontend/Translations.hpp"

namespace fuzz {

int translations(const uint8_t* data, size_t size) {
    eng::Log::setEchoToStderr(false);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    hf::Translations table = hf::Translations::fromJson(text, "fuzz-translations.json");
    // Every id in every language (and one index outside them), with placeholders filled.
    for (const std::string& id : table.ids())
        for (int language = -1; language <= hf::kLanguageCount; ++language) {
            // The language runs from -1 up to kLanguageCount itself, so lookups are tried both
            // below and above the range.
            std::string shown = hf::formatText(table.text(id, language),
                                               {{"n", 3}, {"name", "Anna"}, {"coins", 1500}});
            (void)table.exact(id, language);
            (void)shown;
        }
    (void)table.text("no.such.id", 1);
    eng::Log::clear();
    return 0;
}

}  // namespace fuzz
