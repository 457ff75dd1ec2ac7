#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"

namespace eng {

class Text;

// A one-line text entry. Focused (focus(), usually from a click on the field's button) it takes
// the text typed on the keyboard or the system's on-screen keyboard, Backspace deletes the last
// character and Enter ends the edit; so does losing focus or the field being hidden. Only one
// field of a world is focused at a time. The label shows the text with a blinking caret, or the
// placeholder while it is empty and not being edited.
//
// Text is kept as whole UTF-8 characters: control characters and malformed bytes are dropped,
// and the length is counted in characters (code points), not bytes.
class TextField : public Component {
  public:
    Ref<Text> label;
    std::string text;
    std::string placeholder;
    int maxCharacters = 16;
    Color textColor = Color::white();
    Color placeholderColor{1, 1, 1, 0.45f};
    // When an edit ends, with the text as it stands.
    std::function<void(const std::string&)> onEndEdit;

    void focus();
    void endEdit();
    bool focused() const { return focused_; }

    // Editing as the keyboard does it; also for on-screen keys and tests.
    void insert(std::string_view utf8);
    void erase();  // the last character

    void onFrame() override;
    void onDisabled() override;

    static size_t characterCount(std::string_view utf8);
    // The well-formed, printable characters of `utf8`, at most `limit` of them.
    static std::string clean(std::string_view utf8, int limit);

  private:
    void refresh();
    bool focused_ = false;
};

}  // namespace eng
