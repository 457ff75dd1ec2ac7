#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class Text;
}

namespace hf {

// Shows the wallet ("Money") on its text, read every frame, so a payment shows the moment it is
// made, also while the game's clock stands still behind a result.
class WalletLabel : public eng::Component {
  public:
    eng::Ref<eng::Text> text;

    void onCreated() override { onFrame(); }
    void onFrame() override;
};

}  // namespace hf
