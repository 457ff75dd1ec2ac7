#include "engine/render/Renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/files/LocalFiles.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SoftwareBlit.hpp"
#include "engine/render/SpritePass.hpp"
#include "engine/render/ViewClip.hpp"
#include "engine/ui/UIDraw.hpp"

namespace eng {

namespace {

// SDL_image writes through stdio and does not report a failed close, so a full disk or /dev/full
// would read as a picture saved: it encodes into memory here, and the file is written after.
bool encodePng(SDL_Surface* surface, std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* bytes, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(bytes), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return IMG_SavePNG_RW(surface, rw, 1) == 0;
}

Uint8 byte(float v) {
    return Uint8(std::lround(clamp01(v) * 255.0f));
}

SDL_FRect toSdl(Rect r) {
    return {r.x, r.y, r.w, r.h};
}

void setBytes(uint8_t rgba[4], Color color) {
    rgba[0] = byte(color.r), rgba[1] = byte(color.g), rgba[2] = byte(color.b);
    rgba[3] = byte(color.a);
}

void setColor(DrawCommand& c, Color color) {
    setBytes(c.rgba, color);
}

// A piece of a cut draw this large that holds still (a backdrop behind a menu or a paused fight)
// is blitted from a copy at its shown size on the software renderer, instead of scaled anew.
constexpr float kBakedPieceArea = 32768;

bool softwareRenderer(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// SDL's software renderer blits directly only between surfaces of one format; its headless target
// and most window surfaces are ARGB8888. A GPU takes the painted RGBA as it is.
uint32_t uploadFormat(SDL_Renderer* r) {
    return softwareRenderer(r) ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
}

// The software renderer turns a sprite with linear sampling at several times the cost of nearest
// sampling. Shown within this factor of its texture's size, a sprite's painted anti-aliasing
// already does what linear sampling would, so nearest loses nothing worth that cost.
constexpr float kNearestBand = 1.3f;

bool aboutCopySize(Rect dest, const TextureCache::Copy& copy) {
    auto near = [](float shown, int painted) {
        float k = shown / float(painted);
        return k <= kNearestBand && k * kNearestBand >= 1;
    };
    return near(dest.w, copy.width) && near(dest.h, copy.height);
}

uint32_t packed(const uint8_t rgba[4]) {
    return uint32_t(rgba[0]) << 24 | uint32_t(rgba[1]) << 16 | uint32_t(rgba[2]) << 8 | rgba[3];
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface)
    : renderer_(renderer),
      window_(window),
      surface_(surface),
      textures_(renderer, uploadFormat(renderer), !softwareRenderer(renderer)),
      software_(softwareRenderer(renderer)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // A GPU blends a full-screen fill in a fraction of a millisecond, and reading its picture
    // back would cost more than that.
    if (software_) {
        underlay_ = std::make_unique<StillUnderlay>(renderer_);
        textures_.setBeforeChange([this] { underlay_->release(emit_); });
    }
    view_ = outputSize();
}

Renderer::~Renderer() {
    textures_.setBeforeChange(nullptr);
    textures_.clear();
    underlay_.reset();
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

void Renderer::clear(Color color) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Clear;
    // The frame is always opaque, whatever alpha the background was given.
    setColor(c, color.withAlpha(1));
    submit(std::move(c));
}

void Renderer::render(World& world) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    view_ = outputSize();
    drawList_.clear();
    textures_.beginFrame();
    if (underlay_) underlay_->beginFrame(view_);
    Camera* camera = Camera::main(world);
    clear(camera ? camera->background : Color::black());
    if (camera) drawSprites(world, *camera, *this);
    drawUI(world, *this);
    if (underlay_) underlay_->release(emit_);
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
    std::string png;
    ok = ok && encodePng(shot, png);
    std::string error = ok ? "" : SDL_GetError();
    if (shot) SDL_FreeSurface(shot);
    if (ok && !localFiles()->writeWhole(path, png, error)) ok = false;
    if (!ok) {
        Log::error("Screenshot '" + path + "' could not be saved: " + error);
        ++screenshotsFailed_;
    }
    return ok;
}

void Renderer::recordDrawList(bool on) {
    recording_ = on;
    if (!on) drawList_.clear();
}

void Renderer::submit(DrawCommand c) {
    if (underlay_)
        underlay_->take(std::move(c), emit_);
    else
        emit(std::move(c));
}

void Renderer::emit(DrawCommand c) {
    SDL_FRect d = toSdl(c.dest);
    SDL_Rect src{c.src[0], c.src[1], c.src[2], c.src[3]};
    auto flip =
        SDL_RendererFlip((c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0));
    SDL_BlendMode blend = c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    const uint8_t* k = c.rgba;
    if (c.kind == DrawCommand::Kind::Clear) {
        SDL_SetRenderDrawColor(renderer_, k[0], k[1], k[2], 255);
        SDL_RenderClear(renderer_);
    } else if (c.kind == DrawCommand::Kind::Fill) {
        if (!c.blend || !blendFillDirect(c)) {
            SDL_SetRenderDrawBlendMode(renderer_, blend);
            SDL_SetRenderDrawColor(renderer_, k[0], k[1], k[2], k[3]);
            SDL_RenderFillRectF(renderer_, &d);
        }
    } else if (c.kind == DrawCommand::Kind::Copy && blendModulatedDirect(c)) {
        // drawn without SDL
    } else {
        SDL_Texture* t = c.texture;
        SDL_SetTextureColorMod(t, k[0], k[1], k[2]);
        SDL_SetTextureAlphaMod(t, k[3]);
        SDL_SetTextureBlendMode(t, blend);
        // A GPU renderer binds the texture to change this, so it is set only when it differs.
        SDL_ScaleMode mode = SDL_ScaleModeLinear, want = c.smooth ? mode : SDL_ScaleModeNearest;
        if (SDL_GetTextureScaleMode(t, &mode) == 0 && mode != want)
            SDL_SetTextureScaleMode(t, want);
        if (c.kind == DrawCommand::Kind::Triangles) {
            SDL_Color color{k[0], k[1], k[2], k[3]};
            SDL_SetTextureColorMod(t, 255, 255, 255);
            SDL_SetTextureAlphaMod(t, 255);
            std::vector<SDL_Vertex> v;
            v.reserve(c.vertices.size());
            for (const auto& p : c.vertices)
                v.push_back({{p.position.x, p.position.y}, color, {p.uv.x, p.uv.y}});
            SDL_RenderGeometry(renderer_, t, v.data(), int(v.size() / 3 * 3), nullptr, 0);
        } else if (c.kind == DrawCommand::Kind::CopyRotated) {
            SDL_FPoint center{c.center.x, c.center.y};
            SDL_RenderCopyExF(renderer_, t, &src, &d, c.sdlAngle, &center, flip);
        } else if (flip != SDL_FLIP_NONE) {
            SDL_RenderCopyExF(renderer_, t, &src, &d, 0, nullptr, flip);
        } else {
            SDL_RenderCopyF(renderer_, t, &src, &d);
        }
    }
    if (recording_) drawList_.push_back(std::move(c));
}

bool Renderer::blendFillDirect(const DrawCommand& c) {
    if (!software_) return false;
    SDL_Surface* target = surface_ ? surface_ : SDL_GetWindowSurface(window_);
    if (!target || target->format->BytesPerPixel != 4 || SDL_MUSTLOCK(target)) return false;
    // SDL's own fill covers the position and the size, each truncated, at least one pixel.
    int x0 = int(c.dest.x), y0 = int(c.dest.y);
    int x1 = std::min(x0 + std::max(int(c.dest.w), 1), target->w);
    int y1 = std::min(y0 + std::max(int(c.dest.h), 1), target->h);
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    if (x1 <= x0 || y1 <= y0) return true;
    SDL_RenderFlush(renderer_);  // what SDL holds back goes under the fill
    blendFill({static_cast<uint8_t*>(target->pixels), target->pitch, target->w, target->h}, x0, y0,
              x1, y1, SDL_MapRGBA(target->format, c.rgba[0], c.rgba[1], c.rgba[2], 255), c.rgba[3]);
    return true;
}

bool Renderer::blendModulatedDirect(const DrawCommand& c) {
    const uint8_t* k = c.rgba;
    if (!software_ || !c.blend || c.flipX || c.flipY || (k[0] & k[1] & k[2] & k[3]) == 255 ||
        int(c.dest.w) != c.src[2] || int(c.dest.h) != c.src[3])
        return false;
    SDL_Surface* target = surface_ ? surface_ : SDL_GetWindowSurface(window_);
    if (!target || target->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(target))
        return false;
    Uint32 format = 0;
    int access = 0;
    if (SDL_QueryTexture(c.texture, &format, &access, nullptr, nullptr) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING)
        return false;
    SDL_Rect src{c.src[0], c.src[1], c.src[2], c.src[3]};
    void* pixels = nullptr;
    int pitch = 0;
    SDL_RenderFlush(renderer_);  // what SDL holds back goes under the picture
    if (SDL_LockTexture(c.texture, &src, &pixels, &pitch) != 0) return false;
    // SDL truncates the position of an unscaled copy the same way.
    blendModulated({static_cast<uint8_t*>(pixels), pitch, src.w, src.h},
                   {static_cast<uint8_t*>(target->pixels), target->pitch, target->w, target->h},
                   int(c.dest.x), int(c.dest.y), k);
    SDL_UnlockTexture(c.texture);
    return true;
}

void Renderer::fillRect(Rect dest, Color color) {
    if (color.a <= 0 || dest.w <= 0 || dest.h <= 0 || outsideView(dest, view_)) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    c.dest = dest;
    setColor(c, color);
    c.blend = c.rgba[3] < 255;
    submit(std::move(c));
}

void Renderer::drawTexture(const Texture& texture, Rect dest, Color tint) {
    const int all[4] = {0, 0, texture.width(), texture.height()};
    drawUnturned(texture, dest, all, {}, tint);
}

void Renderer::drawTexture(const Texture& texture, Rect dest, Rect src, Color tint) {
    if (src.w <= 0 || src.h <= 0) return;
    // Whole texels, at least one, inside the texture: a fraction of a one-pixel colour
    // texture is still that pixel.
    auto span = [](float from, float to, int size, int& start, int& length) {
        start = std::clamp(int(std::lround(from)), 0, size - 1);
        length = std::clamp(int(std::lround(to)), start + 1, size) - start;
    };
    int s[4];
    span(src.x, src.right(), texture.width(), s[0], s[2]);
    span(src.y, src.bottom(), texture.height(), s[1], s[3]);
    drawUnturned(texture, dest, s, {}, tint);
}

void Renderer::drawUnturned(const Texture& texture, Rect dest, const int src[4], Mirror mirror,
                            Color tint) {
    if (tint.a <= 0 || dest.w <= 0 || dest.h <= 0 || outsideView(dest, view_)) return;
    if (texture.width() == 1 && texture.height() == 1) {
        // A one-pixel texture stretched is a plain rectangle of its colour.
        Color p = texture.pixel(0, 0);
        fillRect(dest, {p.r * tint.r, p.g * tint.g, p.b * tint.b, p.a * tint.a});
        return;
    }
    DrawCommand style;
    setColor(style, tint);
    if (software_ && drawBakedAtSize(texture, dest, src, mirror, style)) return;
    TextureCache::Copy copy = copyFor(texture, style, mirror, 0, 0);
    if (!copy.texture) return;
    style.texture = copy.texture;
    style.upload = copy.upload;
    style.blend = !(copy.opaque && style.rgba[3] == 255);
    style.smooth = texture.smooth();
    // Where the texture's texels start in the copy's (an atlas page holds others around them).
    style.src[0] = copy.x, style.src[1] = copy.y;
    uint8_t asked[4];
    setBytes(asked, tint);
    drawPieces(texture, dest, src, mirror, style, packed(asked));
}

bool Renderer::drawBakedAtSize(const Texture& texture, Rect dest, const int src[4], Mirror mirror,
                               DrawCommand& style) {
    // Only a whole texture drawn wholly inside the view, and scaled: what SDL would cover,
    // position and size truncated, is the size of the copy.
    const int w = int(dest.w), h = int(dest.h);
    bool whole =
        src[0] == 0 && src[1] == 0 && src[2] == texture.width() && src[3] == texture.height();
    if (!whole || (w == texture.width() && h == texture.height()) || w < 1 || h < 1 || dest.x < 0 ||
        dest.y < 0 || float(int(dest.x) + w) > view_.x || float(int(dest.y) + h) > view_.y)
        return false;
    TextureCache::Copy copy = copyFor(texture, style, mirror, w, h);
    // Not yet steady: the tint is still in `style`, since only the copy of this size takes it.
    if (!copy.texture || copy.width != w || copy.height != h) return false;
    style.kind = DrawCommand::Kind::Copy;
    style.texture = copy.texture;
    style.upload = copy.upload;
    style.blend = !(copy.opaque && style.rgba[3] == 255);
    style.smooth = texture.smooth();
    style.src[2] = w, style.src[3] = h;
    style.dest = {dest.x, dest.y, float(w), float(h)};
    submit(std::move(style));
    return true;
}

bool Renderer::useBakedPiece(const Texture& texture, Mirror mirror, uint32_t tint,
                             DrawCommand& piece) {
    const int w = int(piece.dest.w), h = int(piece.dest.h);
    if (!software_ || float(w) * float(h) < kBakedPieceArea || float(w) != piece.dest.w ||
        float(h) != piece.dest.h || (w == piece.src[2] && h == piece.src[3]))
        return false;
    Variant v{mirror, w, h, tint};
    std::copy(piece.src, piece.src + 4, v.crop);
    TextureCache::Copy copy = textures_.get(texture, v);
    if (!copy.texture || copy.width != w || copy.height != h) return false;  // not steady yet
    piece.texture = copy.texture;
    piece.upload = copy.upload;
    piece.src[0] = 0, piece.src[1] = 0, piece.src[2] = w, piece.src[3] = h;
    std::fill(std::begin(piece.rgba), std::end(piece.rgba), uint8_t(255));
    piece.blend = !copy.opaque;
    return true;
}

TextureCache::Copy Renderer::copyFor(const Texture& texture, DrawCommand& c, Mirror mirror,
                                     int width, int height) {
    if (!software_) return textures_.get(texture);
    // SDL's software renderer blits with a tint several times slower than without, so a steady
    // tint goes into the copy instead.
    TextureCache::Copy copy = textures_.get(texture, {mirror, width, height, packed(c.rgba)});
    if (copy.tinted) std::fill(std::begin(c.rgba), std::end(c.rgba), uint8_t(255));
    return copy;
}

void Renderer::drawPieces(const Texture& texture, Rect dest, const int src[4], Mirror mirror,
                          const DrawCommand& style, uint32_t tint) {
    // Cut in the mirrored picture's own texels: the software renderer draws from a mirrored
    // copy, a GPU mirrors the original, whose texels are turned back for it below.
    const int tw = texture.width(), th = texture.height();
    int x0 = mirror.x ? tw - src[0] - src[2] : src[0];
    int y0 = mirror.y ? th - src[1] - src[3] : src[1];
    SpanList xs = clipSpans(dest.x, dest.right(), x0, x0 + src[2], view_.x, software_);
    SpanList ys = clipSpans(dest.y, dest.bottom(), y0, y0 + src[3], view_.y, software_);
    bool gpuFlipX = mirror.x && !software_, gpuFlipY = mirror.y && !software_;
    for (int j = 0; j < ys.count; ++j) {
        const TexelSpan& y = ys.spans[size_t(j)];
        for (int i = 0; i < xs.count; ++i) {
            const TexelSpan& x = xs.spans[size_t(i)];
            DrawCommand c = style;
            c.dest = {x.dst0, y.dst0, x.dst1 - x.dst0, y.dst1 - y.dst0};
            c.src[0] = gpuFlipX ? tw - x.src1 : x.src0;
            c.src[1] = gpuFlipY ? th - y.src1 : y.src0;
            c.src[2] = x.src1 - x.src0;
            c.src[3] = y.src1 - y.src0;
            c.flipX = gpuFlipX, c.flipY = gpuFlipY;
            if (gpuFlipX || gpuFlipY || !useBakedPiece(texture, mirror, tint, c))
                c.src[0] += style.src[0], c.src[1] += style.src[1];
            submit(std::move(c));
        }
    }
}

void Renderer::drawTextureRotated(const Texture& texture, Rect dest, Vec2 pivot, float degrees,
                                  bool flipX, bool flipY, Color tint) {
    if (std::fmod(degrees, 360.0f) == 0) {
        const int all[4] = {0, 0, texture.width(), texture.height()};
        drawUnturned(texture, dest, all, {flipX, flipY}, tint);
        return;
    }
    if (tint.a <= 0 || dest.w <= 0 || dest.h <= 0) return;
    // However it turns, the picture stays within its farthest corner's distance of the pivot.
    float reach =
        Vec2{std::max(pivot.x, dest.w - pivot.x), std::max(pivot.y, dest.h - pivot.y)}.length();
    Vec2 at = dest.position() + pivot;
    if (outsideView({at.x - reach, at.y - reach, 2 * reach, 2 * reach}, view_)) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::CopyRotated;
    setColor(c, tint);
    // The software renderer samples from a copy near the shown size (nearest sampling of the
    // painted texture would drop detail when it is shown much smaller).
    int bakedW = software_ ? bakedSide(texture.width(), dest.w) : 0;
    int bakedH = software_ ? bakedSide(texture.height(), dest.h) : 0;
    TextureCache::Copy copy = copyFor(texture, c, {}, bakedW, bakedH);
    if (!copy.texture) return;
    c.texture = copy.texture;
    c.upload = copy.upload;
    c.src[0] = copy.x, c.src[1] = copy.y;
    c.src[2] = copy.width, c.src[3] = copy.height;
    c.dest = dest;
    // SDL turns clockwise on screen; the game's angles turn counter-clockwise.
    c.sdlAngle = -double(degrees);
    c.center = pivot;
    c.flipX = flipX, c.flipY = flipY;
    c.smooth = texture.smooth() && !(software_ && aboutCopySize(dest, copy));
    submit(std::move(c));
}

void Renderer::drawTriangles(const Texture& texture, const std::vector<TexturedVertex>& vertices,
                             Color tint) {
    if (tint.a <= 0 || vertices.size() < 3) return;
    Vec2 lo = vertices[0].position, hi = lo;
    for (const auto& v : vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    if (outsideView({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, view_)) return;
    TextureCache::Copy copy = textures_.get(texture);
    if (!copy.texture) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Triangles;
    c.texture = copy.texture;
    c.upload = copy.upload;
    setColor(c, tint);
    c.smooth = texture.smooth();
    c.vertices = vertices;
    if (copy.shared) {
        // The texture's [0, 1] is its rectangle of the atlas page.
        const float page = float(TextureAtlas::kPageSize);
        for (TexturedVertex& v : c.vertices)
            v.uv = {(float(copy.x) + v.uv.x * float(copy.width)) / page,
                    (float(copy.y) + v.uv.y * float(copy.height)) / page};
    }
    submit(std::move(c));
}

}  // namespace eng
