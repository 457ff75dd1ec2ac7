#include "content/countin/CountInWord.hpp"

#include <array>
#include <string>

#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

constexpr std::array<std::string_view, 5> kWords{"БОЙ!", "FIGHT!", "KAMPF!", "COMBAT !", "¡LUCHA!"};

}  // namespace

std::string_view countInWord(int languageIndex) {
    if (languageIndex >= 0 && size_t(languageIndex) < kWords.size())
        return kWords[size_t(languageIndex)];
    static int warnedFor = -1;
    if (warnedFor != languageIndex) {
        eng::Log::warn("Language index " + std::to_string(languageIndex) +
                       " is unknown; the count-in speaks Russian");
        warnedFor = languageIndex;
    }
    return kWords[0];
}

std::string_view countInWord(const eng::ProgressStore* store) {
    return countInWord(store ? store->getInt(hf::keys::kLanguage) : 0);
}

}  // namespace content
