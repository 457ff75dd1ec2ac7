#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// Switches a campaign level between its one-player and its two-player set-up as "2PMode" says:
// health bars, joysticks, the count-in, the camera scripts and spawner, and the spawn points. It
// must be the first script of the level's scene to be created, so that whatever it switches off
// never starts. Acts once.
class P2GameSelected : public eng::Component {
  public:
    eng::ObjectRef HealthP1;  // player one's bar, two players only
    // The second bar: the one player's HealthPlayerSlider, or player two's SideHealth, in its
    // children.
    eng::ObjectRef HealthP2;
    eng::ObjectRef JoyP1, JoyP2;
    eng::ObjectRef CounDownGO;  // carries CountDown and CounDown2PGame
    // Carries SmoothCamera (one player), and the Spawner and the two-head framing CameraPos (two).
    eng::ObjectRef MainCamera;
    eng::ObjectRef SpawnP1, SpawnP2;

    void onCreated() override;

  private:
    void switchBars(bool twoPlayers);
    void switchCamera(bool twoPlayers);
};

}  // namespace hf
