#pragma once
#include "engine/Component.hpp"

namespace hf {

// Marks the bladed weapons; it adds no behaviour of its own.
class Knife : public eng::Component {
  public:
    void onContactEnded(const eng::Collision& /*contact*/) override {}
};

}  // namespace hf
