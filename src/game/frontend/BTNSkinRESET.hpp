#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// Keeps the wear controls of a skin page right: after the page starts and after each purchase or
// wear through BTNSKIN ("BTNSkinRESET.IsReset"), every owned skin's wear control shows (skin 0's
// always) and the worn skin's hides, uncovering its in-use caption.
class BTNSkinRESET : public eng::Component {
  public:
    std::vector<eng::ObjectRef> BTNSet;  // wear controls by skin number

    void onStarted() override;
    void onFrame() override;
};

}  // namespace hf
