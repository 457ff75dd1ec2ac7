/*
 * Presses and drags a Slider and watches its value, its callbacks and the two visuals it moves.
 * The callbacks append to the changed and committed lists, so a test can tell how often each one
 * fired as well as with what value. A pointer's x maps to (x - 100) / 400, held within 0 to 1.
 * SetUp ends with a frame, so the track has been through one update before a test presses it.
 */
#include "engine/ui/Slider.hpp"

#include <gtest/gtest.h>

#include "../render/RenderFixture.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UIRect.hpp"

using namespace eng;

namespace {

// A 400-pixel slider from x = 100 to 500 at y = 300, with a fill and a handle.
class SliderTest : public hf_test::RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        GameObject& canvas = createCanvas(world);
        GameObject& track = createElement(world, "Track", canvas,
                                          RectDef::at(anchor::topLeft, {100, 280}, {400, 40}));
        slider = &track.addComponent<Slider>();
        slider->fill = &createElement(world, "Fill", track, RectDef::fill()).addComponent<Image>();
        slider->handle = &createElement(world, "Handle", track, {.size = {20, 20}});
        slider->onChanged = [this](float v) { changed.push_back(v); };
        slider->onCommitted = [this](float v) { committed.push_back(v); };
        frame();
    }
    Slider* slider = nullptr;
    std::vector<float> changed, committed;
};

TEST_F(SliderTest, APressJumpsADragFollowsAndTheReleaseCommitsOnce) {
    frame({down(0, 200, 300)});
    EXPECT_NEAR(slider->value, 0.25f, 1e-3);
    EXPECT_TRUE(slider->dragging());
    frame({move(0, 400, 310)});
    frame({move(0, 900, 600)});  // far outside: the end of the track
    EXPECT_EQ(slider->value, 1);
    EXPECT_TRUE(committed.empty());
    frame({move(0, 300, 300), up(0, 300, 300)});
    EXPECT_NEAR(slider->value, 0.5f, 1e-3);
    ASSERT_EQ(committed.size(), 1u);
    EXPECT_NEAR(committed[0], 0.5f, 1e-3);
    // One change for each new value: 0.25, 0.75, 1 and 0.5. The release repeats the last position
    // and adds none.
    EXPECT_EQ(changed.size(), 4u);
    EXPECT_NEAR(slider->fill->fillAmount, 0.5f, 1e-3);
    EXPECT_NEAR(slider->handle->getComponent<UIRect>()->anchorMin.x, 0.5f, 1e-3);
}

TEST_F(SliderTest, AValueFromAScriptIsClampedAndADragCutShortStillCommits) {
    slider->setValue(-2);
    EXPECT_EQ(slider->value, 0);
    slider->setValue(std::nanf(""));
    EXPECT_EQ(slider->value, 0);
    // Emptied so that only the drag below counts, whatever the setValue calls reported.
    committed.clear();
    frame({down(0, 180, 300)});
    slider->gameObject().setActive(false);
    // No frame runs in between: deactivating the object has to commit the value at once, here (180
    // - 100) / 400 = 0.2.
    ASSERT_EQ(committed.size(), 1u);
    EXPECT_NEAR(committed[0], 0.2f, 1e-3);
    EXPECT_FALSE(slider->dragging());
}

}  // namespace
