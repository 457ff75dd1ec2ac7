#pragma once
#include <string_view>

namespace eng {
class ProgressStore;
}

namespace content {

// The word shown when the count-in ends, in the game's language by its settings index: 0 Russian,
// 1 English, 2 German, 3 French, 4 Spanish. An unknown index falls back to Russian, the language of
// a fresh install. The word itself lives in the translation table ("countin.fight").
std::string_view countInWord(int languageIndex);

// The same for the language stored under "language"; Russian without a store.
std::string_view countInWord(const eng::ProgressStore* store);

}  // namespace content
