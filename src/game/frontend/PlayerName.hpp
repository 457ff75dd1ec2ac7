#pragma once
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class TextField;
}

namespace hf {

// The player's name on the settings page: a text field of at most 16 characters, in any script,
// whose edit is trimmed and stored under "MyName" for the online duel to show.
class PlayerName : public eng::Component {
  public:
    static constexpr int kMaxCharacters = 16;

    eng::Ref<eng::TextField> field;

    void onStarted() override;
    void onFixedStep() override;
    // Wired to the field's button: starts editing.
    void Edit();
    // Stores the field's text, trimmed; an empty name clears the key.
    void Save();

    // Spaces (and no-break spaces) at both ends removed, at most 16 characters kept.
    static std::string trimmed(std::string_view name);

    static void registerHandlers();

  private:
    int language_ = -1;
};

}  // namespace hf
