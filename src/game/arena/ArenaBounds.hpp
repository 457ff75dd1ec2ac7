#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace hf {

// The part of the world a fight happens in, on the arena's root. Whatever flies out of it will
// never come back into play; projectiles remove themselves once they leave it.
class ArenaBounds : public eng::Component {
  public:
    eng::Vec2 min{-1, -1};  // lower left corner, world units
    eng::Vec2 max{1, 1};    // upper right corner

    bool contains(eng::Vec2 p) const;
};

}  // namespace hf
