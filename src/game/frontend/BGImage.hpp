#pragma once
#include <functional>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/render/Texture.hpp"

namespace eng {
class SpriteRenderer;
}

namespace hf {

// Shows the arena background chosen on the settings page ("BGIMG") when a fight scene starts. An
// index beyond this scene's list shows the first picture. Wide halls repeat the backdrop side by
// side: those copies, and the floor drawn in the same theme, follow the choice too.
class BGImage : public eng::Component {
  public:
    eng::Ref<eng::SpriteRenderer> Mi;  // the background sprite
    // The pictures, in the chooser's order. Painting one takes a while, so an empty entry is
    // painted by `paint` the first time it is shown.
    std::vector<eng::TexturePtr> BGs;
    std::vector<eng::Ref<eng::SpriteRenderer>> copies;  // further copies of the backdrop
    eng::Ref<eng::SpriteRenderer> floor;
    std::vector<eng::TexturePtr> floors;  // the floor of each picture, same order
    std::function<eng::TexturePtr(size_t)> paint, paintFloor;

    void onStarted() override;

    // The index shown for a stored "BGIMG".
    size_t pictureFor(int stored) const;
};

}  // namespace hf
