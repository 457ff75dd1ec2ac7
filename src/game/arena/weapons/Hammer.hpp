#pragma once
#include "engine/Component.hpp"

namespace hf {

// Marks the hammers; it adds no behaviour of its own.
class Hammer : public eng::Component {
  public:
    void onContactEnded(const eng::Collision& /*contact*/) override {}
};

}  // namespace hf
