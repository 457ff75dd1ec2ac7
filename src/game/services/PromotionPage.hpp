#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

class ReturtIMG;

// The promoted app's page, which the player passes on the way back from the privacy screens.
// It is shown only with something to show: until the promotion's picture and link have both
// arrived sound, a loading line stands in for it, and a promotion that cannot come (offline, a
// fetch that failed or was refused, a placeholder host under ".invalid") is not shown at all:
// the page goes straight on to the hub, where the player was going. Continue and Back (its
// control, or Escape) go there too. The installed app's reward (Find) is paid either way.
class PromotionPage : public eng::Component {
  public:
    eng::Ref<ReturtIMG> promo;
    eng::ObjectRef Content;  // the app, its button and the invitation: shown once ready
    eng::ObjectRef Waiting;  // the loading line while the fetches run
    // Everything over the backdrop. A promotion that cannot come hides it before the page is
    // first drawn, so the player sees the backdrop the consent screen had and then the hub.
    eng::ObjectRef Page;

    static void registerHandlers();

    void onStarted() override;
    void onFrame() override;

    void Continue();

  private:
    void show(bool ready);
    bool leaving_ = false;
};

}  // namespace hf
