#pragma once

namespace eng {
class World;
}

namespace hf {

// The level controller's own state, for automation scripts as "UIPlayMode.<name>": the booster
// and interstitial marks, the fighters, and the result panels, level and prize under the names of
// their old static copies (PanelWinS, mySetS, SetMoneyWinS, ...). Each reads the controller of
// the scene running in `world`; with no level running it reads "none" and takes no value. A scene
// object reads as its name ("none" when empty) and is never set from a script.
void registerLevelFlags(eng::World& world);

}  // namespace hf
