#pragma once

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// Moves a camera so that it frames two fighters: it aims at the point halfway between them and
// widens the view as they move apart. Runs every physics step, easing towards the framing with
// `followTimeDelta` of the remaining way per step and settling exactly on it once close.
//
// The view is orthographic, so backing away by `zoomFactor` per unit of separation becomes a
// larger view: orthographicSize = max(baseSize, baseSize + separation x zoomFactor x 1/3). With
// the default zoomFactor the visible half-height grows by half the separation, so two fighters
// side by side or one above the other both stay at least `baseSize` units inside the edges of any
// landscape view.
class CameraPos : public eng::Component {
  public:
    // Half-height of the view per unit of backing away, as if the camera saw about 37 degrees
    // from top to bottom.
    static constexpr float kSizePerBackUnit = 1.0f / 3.0f;
    static constexpr float kSnapDistance = 0.05f;

    eng::ObjectRef t1;  // the two framed objects
    eng::ObjectRef t2;
    eng::ObjectRef cam;            // the camera object that is moved (and whose view is sized)
    float zoomFactor = 1.5f;       // backing away per unit of separation
    float followTimeDelta = 0.8f;  // share of the remaining way covered per physics step
    float baseSize = 4;            // half-height of the view when the two stand together

    // The orthographic size that frames two points `separation` apart.
    float framingSize(float separation) const;

    void onFixedStep() override;
};

}  // namespace hf
