#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class Text;
}

namespace hf {

// Three dots that come and go on a search panel's label: ".", "..", "..." padded with spaces to
// 9 characters, so the label does not shift. A cycle takes 2 seconds of scaled time (one dot for
// 0.5 s, two for 0.5 s, three for 1 s); the label is empty until the first half second is over.
class Connecting : public eng::Component {
  public:
    float i = 0;               // phase, 0 to 4
    std::string counter;       // the text shown
    eng::Ref<eng::Text> text;  // the label; this object's own when not set

    void onFrame() override;
};

}  // namespace hf
