#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace hf {

// Carries its object along a loop of waypoints (local positions) at a steady speed during the
// level fight: after the last point it heads back to the first.
class OBJTransform : public eng::Component {
  public:
    std::vector<eng::Vec3> dot;  // the waypoints, local positions
    float speed = 0;             // units per second
    int i = 0;                   // the point being headed for

    void onFrame() override;
};

}  // namespace hf
