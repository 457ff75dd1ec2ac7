/*
 * Steps three colour channels round the hue wheel each frame and copies the result into the match
 * state's menus.
 */
#include "game/frontend/RGBGradient.hpp"

#include "engine/World.hpp"
#include "game/state/MatchState.hpp"

namespace hf {

void RGBGradient::onStarted() {
    r = 1;
    g = 0;
    b = 0;
}

void RGBGradient::onFrame() {
    advance(world().time().deltaTime);
}

void RGBGradient::advance(float dt) {
    const float step = dt * kSpeed + time;
    // Later tests see channels already changed, so the frame that snaps g to 1 also starts
    // lowering r.
    if (r == 1 && b == 0) g = g < 1 ? g + step : 1;
    if (b == 0 && g == 1) r = r > 0 ? r - step : 0;
    if (r == 0 && g == 1) b = b < 1 ? b + step : 1;
    if (r == 0 && b == 1) g = g > 0 ? g - step : 0;
    if (g == 0 && b == 1) r = r < 1 ? r + step : 1;
    if (r == 1 && g == 0) b = b > 0 ? b - step : 0;
    match().menus.rainbow = eng::Color{r, g, b, 1};
}

}  // namespace hf
