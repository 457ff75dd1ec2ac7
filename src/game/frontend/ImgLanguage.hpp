#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/render/Texture.hpp"

namespace hf {

// Shows the Russian picture while "language" is 0 and the other picture for every other value, so
// German, French and Spanish share the English art. Checked every physics step, like the texts.
// The picture is the UI Image of ImgText, or its SpriteRenderer when it has no Image.
class ImgLanguage : public eng::Component {
  public:
    eng::ObjectRef ImgText;  // the object whose picture is localised
    eng::TexturePtr Rus;     // the Russian picture
    eng::TexturePtr Eng;     // the picture for every other language

    void onFixedStep() override;

  private:
    bool warned_ = false;
    void warnOnce(const char* why);
};

}  // namespace hf
