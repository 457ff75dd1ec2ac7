#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/render/Texture.hpp"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace hf {

// The arena background chooser of the settings page: previews the picture, shows its name (its
// index when the scene gives no names) and stores it under "BGIMG"; both arrows wrap round the
// list.
class SettBGBTN : public eng::Component {
  public:
    // The pictures, in the fight scenes' order; an empty one is painted by `paint` when shown.
    std::vector<eng::TexturePtr> BGs;
    std::function<eng::TexturePtr(size_t)> paint;
    eng::Ref<eng::Image> SBG;          // the preview
    eng::Ref<eng::Text> CountBGText;   // the name shown
    std::vector<std::string> nameIds;  // the pictures' names, as translation ids
    int countBG = 0;

    void onStarted() override;
    void PlusBG();
    void MinusBG();

  private:
    void show();
};

void registerBackgroundHandlers();

}  // namespace hf
