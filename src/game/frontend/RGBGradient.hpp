#pragma once
#include "engine/Math.hpp"

#include "engine/Component.hpp"

namespace hf {

// The shared fields of the RGBGradient script that other scripts read and write. They belong to the
// process, survive scene loads and are put back only by the reset points of the game.
class RGBGradient : public eng::Component {
  public:
    static inline eng::Color c = eng::Color{0, 0, 0, 0};  // current colour of the rainbow text
};

}  // namespace hf
