#pragma once
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class Text;
class TextField;
}  // namespace eng

namespace hf {

// The game's own keyboard for a text field, for screens without a physical one: it shows while
// the field is being edited and types into it. Keys come in pages (Latin, Cyrillic) and in two
// cases; the system's own keyboard works alongside for every other script. While it shows, the
// name being typed is repeated just above its keys, where the player looks.
class OnScreenKeyboard : public eng::Component {
  public:
    struct Key {
        eng::Ref<eng::Text> label;
        std::string lower, upper;
    };

    eng::Ref<eng::TextField> field;
    eng::ObjectRef panel;  // the keyboard itself
    // The field's text as typed, shown on the keyboard: it covers the field it types into.
    eng::Ref<eng::Text> echo;
    std::vector<eng::ObjectRef> pages;  // one shows at a time
    std::vector<Key> keys;
    bool shift = false;
    int pageShown = 0;

    void onStarted() override;
    void onFrame() override;
    void onDisabled() override;

    // The key's character in the current case, typed into the field.
    void type(size_t key);
    void Shift();
    void NextPage();
    void Space();
    void Erase();
    void Done();

    static void registerHandlers();

  private:
    void refresh();
};

}  // namespace hf
