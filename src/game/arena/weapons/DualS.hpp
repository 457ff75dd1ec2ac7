#pragma once
#include "engine/Component.hpp"

namespace hf {

// Marks the two-handed super sword; it adds no behaviour of its own.
class DualS : public eng::Component {
  public:
    void onContactEnded(const eng::Collision& /*contact*/) override {}
};

}  // namespace hf
