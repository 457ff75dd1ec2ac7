#pragma once
#include <map>
#include <string>
#include <tuple>

#include "engine/Math.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Graphic.hpp"

namespace hf {
class CountDownBase;
}

namespace content {

// What the count-in shows: "3" in its first second, "2", "1", then the fight word in the last.
enum class CountInStep { None, Three, Two, One, Fight };

// How the count-in looks at one moment, worked out from the countdown's time alone, so that it
// stands still whenever the countdown does.
struct CountInPose {
    CountInStep step = CountInStep::None;
    float scale = 1;  // of the word's resting size
    float alpha = 0;  // of the whole word
    float ring = -1;  // progress in [0, 1) of the ring that bursts out as a word lands; < 0 none
    float tilt = 0;   // degrees, counter-clockwise
    eng::Vec2 shake;  // reference pixels
};
CountInPose countInPose(float i);

// Draws the count-in of the countdown on its own object or the nearest parent: each number slams
// in large, settles, and puffs away as the next one comes; the fight word lands harder and shakes.
// Bold type with a dark outline and drop shadow over a soft dark halo reads on any arena.
class CountInLabel : public eng::Graphic {
  public:
    float digitSize = 300;  // reference pixels
    float wordSize = 180;
    float outlineWidth = 14;  // of the digits; the word's is in proportion
    float maxWidth = 860;     // at rest; a longer word is drawn smaller

    void draw(eng::Renderer& renderer, const eng::UIFrame& frame) override;

    // The countdown whose time this label shows: the first enabled member on its object or above.
    const hf::CountDownBase* countdown() const;

  private:
    using BakeKey = std::tuple<std::string, int, int>;  // text, pixel size, step
    eng::TexturePtr baked(eng::Renderer& renderer, const std::string& text, int pixelSize,
                          CountInStep step);
    int pixelSizeFor(CountInStep step, float scale) const;
    // Bakes the first step not baked yet: one a frame, so that no step stops the count-in (or
    // the fight's first second, under the fight word) to bake its own picture.
    void bakeAhead(eng::Renderer& renderer, float scale);

    std::map<BakeKey, eng::TexturePtr> baked_;
};

}  // namespace content
