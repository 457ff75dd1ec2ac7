#include "engine/render/Renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpritePass.hpp"
#include "engine/ui/UIDraw.hpp"

namespace eng {

namespace {

Uint8 byte(float v) {
    return Uint8(std::lround(clamp01(v) * 255.0f));
}

SDL_FRect toSdl(Rect r) {
    return {r.x, r.y, r.w, r.h};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface)
    : renderer_(renderer), window_(window), surface_(surface), textures_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
    textures_.clear();
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<Renderer> Renderer::forWindow(SDL_Window* window, bool vsync) {
    if (!window) {
        Log::error("Renderer: no window to draw into");
        return nullptr;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    if (!r) {
        Log::warn(std::string("No accelerated renderer (") + SDL_GetError() +
                  "); drawing in software");
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        Log::error(std::string("Renderer could not be created: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    Log::info(std::string("Renderer: ") + (info.name ? info.name : "unknown"));
    return std::unique_ptr<Renderer>(new Renderer(r, window, nullptr));
}

std::unique_ptr<Renderer> Renderer::headless(int width, int height) {
    if (width < 1 || height < 1 || width > 16384 || height > 16384) {
        Log::error("Headless renderer: size " + std::to_string(width) + "x" +
                   std::to_string(height) + " is not usable; using 1280x720");
        width = 1280, height = 720;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    if (!r) {
        Log::error(std::string("Headless renderer could not be created: ") + SDL_GetError());
        if (s) SDL_FreeSurface(s);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(r, nullptr, s));
}

Viewport Renderer::viewport() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Viewport v;
    v.pixels = {float(std::max(w, 1)), float(std::max(h, 1))};
    if (window_) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        if (ww > 0 && wh > 0)
            v.pixelsPerWindowUnit = {v.pixels.x / float(ww), v.pixels.y / float(wh)};
    }
    return v;
}

void Renderer::attach(World& world) {
    world.setDrawer([this](World& w) { drawFrame(w); });
}

void Renderer::drawFrame(World& world) {
    render(world);
    if (pendingScreenshot_) {
        std::string path = std::move(*pendingScreenshot_);
        pendingScreenshot_.reset();
        if (saveScreenshot(path)) Log::info("Screenshot saved to " + path);
    }
    present();
}

void Renderer::clear(Color c) {
    // The frame is always opaque, whatever alpha the background was given.
    SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), 255);
    SDL_RenderClear(renderer_);
}

void Renderer::render(World& world) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    Camera* camera = Camera::main(world);
    clear(camera ? camera->background : Color::black());
    if (camera) drawSprites(world, *camera, *this);
    drawUI(world, *this);
    textures_.endFrame();
    text_.endFrame();
    framePresented_ = false;
    ++frames_;
}

void Renderer::present() {
    if (isHeadless()) return;
    SDL_RenderPresent(renderer_);
    framePresented_ = true;
}

bool Renderer::saveScreenshot(const std::string& path) {
    if (framePresented_) {
        Log::error("Screenshot '" + path +
                   "' not taken: the frame was already presented "
                   "(request it before the frame instead)");
        return false;
    }
    Viewport v = viewport();
    int w = int(v.pixels.x), h = int(v.pixels.y);
    // Without an alpha channel: a frame is opaque, though blending may leave the surface's alpha
    // a step below full.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                                           shot->pitch) == 0;
    ok = ok && IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::error("Screenshot '" + path + "' could not be saved: " + SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

SDL_Texture* Renderer::prepare(const Texture& texture, Color tint) {
    SDL_Texture* t = textures_.get(texture);
    if (!t) return nullptr;
    SDL_SetTextureColorMod(t, byte(tint.r), byte(tint.g), byte(tint.b));
    SDL_SetTextureAlphaMod(t, byte(tint.a));
    return t;
}

void Renderer::fillRect(Rect dest, Color color) {
    drawTexture(*Texture::whitePixel(), dest, color);
}

void Renderer::drawTexture(const Texture& texture, Rect dest, Color tint) {
    if (tint.a <= 0 || dest.w <= 0 || dest.h <= 0) return;
    if (SDL_Texture* t = prepare(texture, tint)) {
        SDL_FRect d = toSdl(dest);
        SDL_RenderCopyF(renderer_, t, nullptr, &d);
    }
}

void Renderer::drawTexture(const Texture& texture, Rect dest, Rect src, Color tint) {
    if (tint.a <= 0 || dest.w <= 0 || dest.h <= 0 || src.w <= 0 || src.h <= 0) return;
    if (SDL_Texture* t = prepare(texture, tint)) {
        // Whole texels, at least one, inside the texture: a fraction of a one-pixel colour
        // texture is still that pixel.
        auto span = [](float from, float to, int size, int& start, int& length) {
            start = std::clamp(int(std::lround(from)), 0, size - 1);
            length = std::clamp(int(std::lround(to)), start + 1, size) - start;
        };
        SDL_Rect s{};
        span(src.x, src.right(), texture.width(), s.x, s.w);
        span(src.y, src.bottom(), texture.height(), s.y, s.h);
        SDL_FRect d = toSdl(dest);
        SDL_RenderCopyF(renderer_, t, &s, &d);
    }
}

void Renderer::drawTextureRotated(const Texture& texture, Rect dest, Vec2 pivot, float degrees,
                                  bool flipX, bool flipY, Color tint) {
    if (tint.a <= 0 || dest.w <= 0 || dest.h <= 0) return;
    SDL_Texture* t = prepare(texture, tint);
    if (!t) return;
    SDL_FRect d = toSdl(dest);
    SDL_FPoint c{pivot.x, pivot.y};
    auto flip =
        SDL_RendererFlip((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
    // SDL turns clockwise on screen; the game's angles turn counter-clockwise.
    SDL_RenderCopyExF(renderer_, t, nullptr, &d, -double(degrees), &c, flip);
}

void Renderer::drawTriangles(const Texture& texture, const std::vector<TexturedVertex>& vertices,
                             Color tint) {
    if (tint.a <= 0 || vertices.size() < 3) return;
    SDL_Texture* t = prepare(texture, Color::white());
    if (!t) return;
    SDL_Color c{byte(tint.r), byte(tint.g), byte(tint.b), byte(tint.a)};
    std::vector<SDL_Vertex> v;
    v.reserve(vertices.size());
    for (const auto& p : vertices) v.push_back({{p.position.x, p.position.y}, c, {p.uv.x, p.uv.y}});
    SDL_RenderGeometry(renderer_, t, v.data(), int(v.size() / 3 * 3), nullptr, 0);
}

}  // namespace eng
