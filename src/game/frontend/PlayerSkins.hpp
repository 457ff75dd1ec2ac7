#pragma once
#include "engine/Component.hpp"

namespace hf {

// Handlers that wear a skin without a purchase or an ownership check: "PlayerSkins.SetSkin0" to
// "PlayerSkins.SetSkin15" store their number under "Skin".
class PlayerSkins : public eng::Component {
  public:
    static void registerHandlers();

    template <int N>
    void SetSkinN() {
        select(N);
    }

  private:
    void select(int skin);
};

}  // namespace hf
