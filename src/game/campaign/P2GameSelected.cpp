#include "game/campaign/P2GameSelected.hpp"

#include <vector>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "game/campaign/CounDown2PGame.hpp"
#include "game/campaign/CountDown.hpp"
#include "game/combat/CameraPos.hpp"
#include "game/combat/HealthPlayerSlider.hpp"
#include "game/combat/SideHealth.hpp"
#include "game/combat/SmoothCamera.hpp"
#include "game/modes/Spawner.hpp"
#include "game/state/Settings.hpp"

namespace hf {
namespace {

void setShown(const eng::ObjectRef& o, bool shown) {
    if (o) o->setActive(shown);
}

template <class T>
void switchOn(const eng::ObjectRef& o, bool on) {
    if (!o) return;
    if (auto* c = o->getComponent<T>()) c->setEnabled(on);
}

template <class T>
void switchInChildren(const eng::ObjectRef& o, bool on) {
    if (!o) return;
    std::vector<T*> found;
    o->getComponentsInChildren(found, true);
    for (T* c : found) c->setEnabled(on);
}

}  // namespace

// Everything is switched off before anything is switched on: a switch wakes the other parts of
// the same object, which then run their creation step at once, so a part to be switched off must
// be off before its neighbour is touched.
void P2GameSelected::onCreated() {
    bool twoPlayers = twoPlayerMode(world());
    switchBars(twoPlayers);
    setShown(JoyP2, twoPlayers);
    setShown(JoyP1, true);
    if (twoPlayers) {
        switchOn<CountDown>(CounDownGO, false);
        switchOn<CounDown2PGame>(CounDownGO, true);
    } else {
        switchOn<CounDown2PGame>(CounDownGO, false);
        switchOn<CountDown>(CounDownGO, true);
    }
    switchCamera(twoPlayers);
    setShown(SpawnP2, twoPlayers);
    setShown(SpawnP1, true);
}

void P2GameSelected::switchBars(bool twoPlayers) {
    if (twoPlayers) {
        switchInChildren<HealthPlayerSlider>(HealthP2, false);
        switchInChildren<SideHealth>(HealthP2, true);
    } else {
        switchInChildren<SideHealth>(HealthP2, false);
        switchInChildren<HealthPlayerSlider>(HealthP2, true);
    }
    setShown(HealthP1, twoPlayers);
}

// The one player is followed by the damped head follow; two players are framed together.
void P2GameSelected::switchCamera(bool twoPlayers) {
    if (twoPlayers) {
        switchOn<SmoothCamera>(MainCamera, false);
        switchOn<Spawner>(MainCamera, true);
        switchOn<CameraPos>(MainCamera, true);
    } else {
        switchOn<Spawner>(MainCamera, false);  // first: it creates fighters when it wakes
        switchOn<CameraPos>(MainCamera, false);
        switchOn<SmoothCamera>(MainCamera, true);
    }
}

}  // namespace hf
