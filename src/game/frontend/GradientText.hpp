#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"

namespace eng {
class Text;
class Image;
}  // namespace eng

namespace hf {

// Paints its object's text, the text's outline and/or image in RGBGradient's shared colour,
// every frame.
class GradientText : public eng::Component {
  public:
    bool isText = false, isLine = false, isImg = false;
    eng::Ref<eng::Text> text;  // its text, when isText
    eng::Ref<eng::Text> line;  // the text whose outline follows, when isLine
    eng::Ref<eng::Image> img;  // its image, when isImg
    eng::Color c;              // the colour applied last

    void onStarted() override;
    void onFrame() override;
};

}  // namespace hf
