#pragma once

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

inline constexpr const char* kSaveWarningBanner = "SaveWarningBanner";

// The banner that tells the player their progress is not being saved, over every scene of the
// run; hidden while saving works.
eng::GameObject& createSaveWarning(eng::World& world);

}  // namespace content
