#pragma once
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "platform/purchases/PurchaseService.hpp"

namespace eng {
class Text;
}

namespace hf {

// The coin packs' answer to the player: each pack shows the store's own price as the store
// formats it, and after a purchase a short line says thank you (the coins rising into the
// wallet as well) or, in the player's language, that it was cancelled or failed. The line goes
// after kSeconds of unscaled time.
class PurchaseNotice : public eng::Component {
  public:
    static constexpr float kSeconds = 3.5f;

    eng::Ref<eng::Text> line;

    void onFrame() override;
    void completed(std::string_view productId, int coins);
    void failed(plat::purchases::PurchaseFailureReason reason);

  private:
    void show();
    double shownAt_ = -1;
};

// A pack's price tag: the catalogue's price once the store has answered, "…" until then.
class PackPrice : public eng::Component {
  public:
    std::string productId;
    eng::Ref<eng::Text> price;

    void onCreated() override { onFrame(); }
    void onFrame() override;
};

// Tells the notice of the scene, if it has one, about a purchase's end.
void noticePurchase(eng::World& world, std::string_view productId, int coins);
void noticePurchaseFailed(eng::World& world, plat::purchases::PurchaseFailureReason reason);

}  // namespace hf
