#pragma once
// Shared set-up for the drawing and UI tests: a world with input, a headless renderer and helpers
// that read back pixels and feed pointer events frame by frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/UISystem.hpp"
#include "support/MutedLog.hpp"

namespace hf_test {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

inline Rgb readPixel(eng::Renderer& r, int x, int y) {
    Uint32 v = 0;
    SDL_Rect rect{x, y, 1, 1};
    SDL_RenderReadPixels(r.sdl(), &rect, SDL_PIXELFORMAT_ARGB8888, &v, 4);
    return {int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF)};
}

// Within a few steps per channel: blending and filtering round differently on each path.
inline bool near(Rgb a, Rgb b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

class RenderFixture : public ::testing::Test {
  protected:
    explicit RenderFixture(int width = 1280, int height = 720) : width_(width), height_(height) {}

    void SetUp() override {
        renderer = eng::Renderer::headless(width_, height_);
        ASSERT_TRUE(renderer);
        world.setInput(&input);
        eng::installUISystem(world, *renderer);
        renderer->attach(world);
    }
    // One frame at 60 fps with these pointer events (window coordinates = pixels here).
    void frame(std::vector<eng::PointerEvent> events = {}) {
        input.beginFrame();
        for (auto& e : events) input.pushPointer(e);
        world.runFrame(1.0f / 60.0f);
    }
    static eng::PointerEvent down(int id, float x, float y) {
        return {eng::PointerEvent::Type::Down, id, {x, y}};
    }
    static eng::PointerEvent move(int id, float x, float y) {
        return {eng::PointerEvent::Type::Move, id, {x, y}};
    }
    static eng::PointerEvent up(int id, float x, float y) {
        return {eng::PointerEvent::Type::Up, id, {x, y}};
    }
    Rgb pixel(int x, int y) { return readPixel(*renderer, x, y); }

    int width_, height_;
    hf::test::MutedLog muted;
    eng::Input input;
    eng::World world;
    std::unique_ptr<eng::Renderer> renderer;
};

}  // namespace hf_test
