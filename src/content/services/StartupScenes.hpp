#pragma once
#include <string>
#include <string_view>

namespace eng {
class GameObject;
class World;
}  // namespace eng

// The start-up sequence's scenes: "Splash" (the title page, then the loading page with the
// consent question), "GDPR" (the consent screen of the privacy entry) and "TaveloDemo" (the
// promoted app), and the template that the privacy entry drops into the hub.
namespace content {

inline constexpr std::string_view kPrivacyLoaderTemplate = "PrivacyLoader";

void registerStartupScenes(eng::World& world);
void buildSplashScene(eng::World& world);
void buildConsentScene(eng::World& world);
void buildPromotionScene(eng::World& world);

// What the privacy entry of the settings does: the consent screen until it is answered, the
// promoted app after that.
void openPrivacyEntry(eng::World& world);

// The way back of these screens: a round arrow button, "BackButton", in the top-left corner of
// `canvas`, clear of every card, calling `handler`.
eng::GameObject& buildBackCorner(eng::World& world, eng::GameObject& canvas,
                                 const std::string& handler);

}  // namespace content
