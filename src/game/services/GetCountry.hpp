#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

class AnalyticsTracker;

// The consent question of the start-up scene's second page: asked while "GDPR" is 0, answered
// with yes ("GDPRQ" 1) or no ("GDPRQ" 0); either answer, and any later start, loads
// `LoadedScene`. Before that it opens an analytics session and reports the screen "Main Menu".
// Back (its control, or Escape) puts the question off: `LoadedScene` loads with nothing stored,
// so no consent is given and the next start asks again.
class GetCountry : public eng::Component {
  public:
    static constexpr const char* kScreenName = "Main Menu";

    GetCountry();

    eng::ObjectRef PanelQ;   // the question with its buttons
    eng::ObjectRef Loading;  // shown while no question is
    eng::Ref<AnalyticsTracker> componentAnalitycs;
    std::string appKey;       // the ad network's key, for its service; the game reads it nowhere
    std::string LoadedScene;  // the hub

    static void registerHandlers();

    void onStarted() override;
    void onFrame() override;  // Escape

    void OpenQ();
    void Later();
    void LearnMore();
    void CloseWYes();
    void CloseWNo();

  private:
    void answer(int consent);
    bool askedBefore_ = false;  // the question showed on the last frame
};

}  // namespace hf
