#pragma once

namespace eng {
class World;
}

namespace content {

// The level select ("LevelSelect"): the chooser of the five sets, one panel of ten level buttons
// per set built from the registered level table, and the scene fader that takes a chosen level
// in. Locks and stars come from the stored star keys when the scene is built and its buttons
// start.
void buildLevelSelect(eng::World& world);

// The end of the campaign ("CampaignEnd"), reached from the last level's win: a trophy and the
// stars earned, then a white fade back to the scene of build index 1, the level select.
void buildCampaignEnd(eng::World& world);
inline constexpr float kCampaignEndSeconds = 5;  // before the white fade

}  // namespace content
