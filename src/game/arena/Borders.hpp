#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// Picks one of several border layouts at random when the scene starts and hides the others, so
// the same arena plays a little differently from fight to fight.
class Borders : public eng::Component {
  public:
    std::vector<eng::ObjectRef> b;  // the alternative layouts

    void onStarted() override;
};

}  // namespace hf
