#pragma once
#include <array>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "game/frontend/Translations.hpp"

namespace eng {
class ProgressStore;
}

namespace hf {

// Marks one button of the language choice: the stored language once the player has picked one;
// before that, on a first run, the language of the system's locale when it is one of the five, so
// a player finds theirs at once. Marking stores nothing: only a pick changes "language".
class LanguageChoice : public eng::Component {
  public:
    std::array<eng::ObjectRef, kLanguageCount> Marks;  // one mark per language, in index order

    void onStarted() override { refresh(); }
    void onFrame() override { refresh(); }

    // The language to mark, or -1 for none (a stored index outside 0..4).
    int marked() const;

  private:
    void refresh();
};

// The first of the system's preferred languages that the game speaks, or -1.
int systemLanguage();

// At a first start (no "language" stored and the hub never opened, "FCoin" absent) stores the
// system's language when it is one the game speaks, so that the first screen is in it. Russian,
// or a system language the game lacks, leaves "language" absent: the default, Russian. Any later
// start, or a language once chosen, is left as it is.
void adoptSystemLanguage(eng::ProgressStore& store);

}  // namespace hf
