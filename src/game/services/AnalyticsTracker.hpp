#pragma once
#include <string_view>

#include "engine/Component.hpp"

namespace hf {

// The analytics tracker's object, made by the start-up scene and kept across scenes: the game's
// two calls to the analytics service go through it.
class AnalyticsTracker : public eng::Component {
  public:
    void startSession();
    void reportScreenView(std::string_view screen);
};

}  // namespace hf
