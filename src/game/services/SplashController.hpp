#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// The start-up scene's two pages: the first shows for `tmax` seconds, then the second takes its
// place and the music creator on `DontDes` is switched on. Back (Escape) on the first page
// switches at once. Nothing happens after the switch.
class SplashController : public eng::Component {
  public:
    eng::ObjectRef Canvas1;  // the title page
    eng::ObjectRef Canvas2;  // the loading page, with the consent step
    eng::ObjectRef DontDes;  // carries the DontDestroy music creator, held off until the switch
    float timer = 0;
    float tmax = 3;
    bool isS = false;

    void onCreated() override;
    void onFrame() override;

  private:
    void setMusicCreator(bool on);
    void switchPages();
};

}  // namespace hf
