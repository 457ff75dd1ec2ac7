#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.hpp"
#include "engine/render/Rect.hpp"

struct SDL_Texture;

namespace eng {

// A point of a textured triangle list: position in output pixels, texture coordinates in [0, 1].
struct TexturedVertex {
    Vec2 position;
    Vec2 uv;
    constexpr bool operator==(const TexturedVertex&) const = default;
};

// One call the renderer made to SDL, with everything SDL was given, so that a frame can be
// replayed with plain SDL calls (to weigh the engine's drawing against SDL's own cost) and tests
// can see what reached SDL at all.
struct DrawCommand {
    enum class Kind { Clear, Fill, Copy, CopyRotated, Triangles };
    Kind kind = Kind::Copy;
    SDL_Texture* texture = nullptr;  // the renderer's upload; valid until the next frame ends
    uint64_t upload = 0;             // which upload of pixels into it, counted by the renderer
    int src[4] = {0, 0, 0, 0};       // texels: x, y, w, h
    Rect dest;                       // output pixels
    double sdlAngle = 0;             // degrees clockwise on screen, as SDL takes them
    Vec2 center;                     // pixels from dest's top-left
    bool flipX = false, flipY = false;
    uint8_t rgba[4] = {255, 255, 255, 255};  // draw colour, or the texture's colour and alpha mod
    bool blend = true;                       // false: the pixels replace what is there
    bool smooth = true;                      // linear sampling, else nearest
    std::vector<TexturedVertex> vertices;    // Triangles only
    bool operator==(const DrawCommand&) const = default;
};

using DrawList = std::vector<DrawCommand>;

}  // namespace eng
