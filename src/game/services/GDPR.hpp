#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class Text;
}

namespace hf {

// The consent screen of the scene "GDPR": a question page, then a page for yes or for no, and a
// close control that goes on to "TaveloDemo". Its answer is "result_gdpr" 1 with
// "result_gdpr_sdk" 1 (yes) or 0 (no). Back (its control, or Escape) on the question leaves for
// the hub with nothing answered; on an answer's page Escape goes on as the close control does.
class GDPR : public eng::Component {
  public:
    eng::ObjectRef mainPanel, yesPanel, noPanel;
    eng::Ref<eng::Text> mainText;
    // The ad network's explanation in the player's language, set when the screen is built; it
    // follows the title, so it begins with a space.
    std::string mainString;

    static void registerHandlers();

    void onStarted() override;
    void onFrame() override;  // Escape

    void onYesClick();
    void onNoClick();
    void onPLClick();
    void onCloseClick();
    void onBackClick();

  private:
    void answer(int consent, const eng::ObjectRef& page);
};

}  // namespace hf
