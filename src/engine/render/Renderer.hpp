#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Rect.hpp"
#include "engine/render/StillUnderlay.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureCache.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace eng {

class World;

// The drawing area in output pixels, and how window coordinates (mouse and touch positions, which
// SDL gives in window units) map onto it: on a high-DPI screen one window unit is several pixels.
struct Viewport {
    Vec2 pixels{1280, 720};
    Vec2 pixelsPerWindowUnit{1, 1};
    Vec2 toPixels(Vec2 window) const {
        return {window.x * pixelsPerWindowUnit.x, window.y * pixelsPerWindowUnit.y};
    }
};

// Draws a World over an SDL_Renderer: the main camera's background, the sprites by sorting order,
// then the UI canvases. The window and the headless kind differ only in where the SDL_Renderer
// draws (the window, or a software surface); everything after construction is the same code.
//
// Only what the output shows reaches SDL: a draw wholly outside it is dropped, and an unturned one
// is cut to its visible part (see ViewClip.hpp). SDL's software renderer gets more help, since it
// has no GPU behind it: mirrored copies instead of its turning path, opaque draws without
// blending, and nearest sampling for turned sprites shown at about their texture's size.
//
// Create the renderer after the window and destroy it before the window.
class Renderer {
  public:
    // Accelerated with vsync when the system offers it, otherwise SDL's software renderer. Null
    // with a log line when neither can be created.
    static std::unique_ptr<Renderer> forWindow(SDL_Window* window, bool vsync = true);
    // Draws into a memory surface of the given size; needs no display.
    static std::unique_ptr<Renderer> headless(int width = 1280, int height = 720);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Makes this renderer the world's drawer: every frame runs drawFrame.
    void attach(World& world);
    // render, then any requested screenshot, then present.
    void drawFrame(World& world);
    void render(World& world);
    void present();
    // Writes the frame last rendered as PNG. For a window this works between render and present
    // (use requestScreenshot from outside the frame); a headless frame stays readable.
    bool saveScreenshot(const std::string& path);
    // Saved by the next drawFrame, before the frame is presented; the outcome is logged.
    void requestScreenshot(std::string path) { pendingScreenshot_ = std::move(path); }
    // Screenshots that could not be written so far, each with its log line.
    int screenshotsFailed() const { return screenshotsFailed_; }
    // After SDL_RENDER_DEVICE_RESET / SDL_RENDER_TARGETS_RESET: uploaded textures are gone.
    void onDeviceReset() {
        textures_.clear();
        if (underlay_) underlay_->clear();
    }

    Viewport viewport() const;
    Vec2 outputSize() const { return viewport().pixels; }
    bool isHeadless() const { return surface_ != nullptr; }
    // SDL's software renderer: always headless, and in a window that has no accelerated one.
    bool isSoftware() const { return software_; }
    SDL_Renderer* sdl() const { return renderer_; }
    TextRenderer& text() { return text_; }
    TextureCache& textures() { return textures_; }
    uint64_t frameCount() const { return frames_; }
    // Keeps the SDL calls of each frame rendered from now on, until switched off.
    void recordDrawList(bool on);
    // The calls of the frame last rendered (empty unless recording).
    const DrawList& drawList() const { return drawList_; }
    // Frames whose picture under a full-screen fill was blitted from the last one's.
    uint64_t stillUnderlayReuses() const { return underlay_ ? underlay_->reuseCount() : 0; }

    // Primitives for the world and UI passes. Tints multiply the texture; alpha is the opacity.
    void fillRect(Rect dest, Color color);
    void drawTexture(const Texture& texture, Rect dest, Color tint = Color::white());
    void drawTexture(const Texture& texture, Rect dest, Rect sourcePixels, Color tint);
    // Turns `degrees` counter-clockwise on screen about `pivot` (pixels from dest's top-left);
    // the flips mirror the image inside dest first.
    void drawTextureRotated(const Texture& texture, Rect dest, Vec2 pivot, float degrees,
                            bool flipX, bool flipY, Color tint);
    // A textured triangle list (three vertices a triangle), one tint for all of it.
    void drawTriangles(const Texture& texture, const std::vector<TexturedVertex>& vertices,
                       Color tint);

  private:
    Renderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface);
    void clear(Color color);
    // An unturned draw of the texels `src` (whole texels, inside the texture) over `dest`.
    void drawUnturned(const Texture& texture, Rect dest, const int src[4], Mirror mirror,
                      Color tint);
    void drawPieces(const Texture& texture, Rect dest, const int src[4], Mirror mirror,
                    const DrawCommand& style, uint32_t tint);
    // Points a large scaled piece at a copy of its texels at its shown size, once that holds;
    // false when it stays as it was.
    bool useBakedPiece(const Texture& texture, Mirror mirror, uint32_t tint, DrawCommand& piece);
    // The software renderer's copy of a whole texture at the size it is shown, once that size
    // holds still: SDL scales and blends at several times the cost of a plain blit.
    bool drawBakedAtSize(const Texture& texture, Rect dest, const int src[4], Mirror mirror,
                         DrawCommand& style);
    // The copy to draw `c` from, which takes over its tint where that is cheaper.
    TextureCache::Copy copyFor(const Texture& texture, DrawCommand& c, Mirror mirror, int width,
                               int height);
    // Every call goes through here: to the still underlay on the software renderer, else on.
    void submit(DrawCommand command);
    // The one place each kind of SDL call is made, and recorded.
    void emit(DrawCommand command);
    // SDL's software renderer blends a rectangle at several times the cost of this loop over
    // its 32-bit target; false where there is no such target to write to.
    bool blendFillDirect(const DrawCommand& fill);
    // The same for an unscaled copy with a tint or an opacity (a fading hit picture), whose SDL
    // blit is a generic per-pixel loop; false where it is not such a copy onto such a target.
    bool blendModulatedDirect(const DrawCommand& copy);

    SDL_Renderer* renderer_;
    SDL_Window* window_;
    SDL_Surface* surface_;  // headless target, owned
    TextureCache textures_;
    std::unique_ptr<StillUnderlay> underlay_;  // software renderer only
    StillUnderlay::Submit emit_ = [this](DrawCommand c) { emit(std::move(c)); };
    TextRenderer text_;
    std::optional<std::string> pendingScreenshot_;
    int screenshotsFailed_ = 0;
    bool framePresented_ = false;
    bool software_ = false;
    Vec2 view_{1280, 720};  // output size, taken at the start of each frame
    bool recording_ = false;
    DrawList drawList_;
    uint64_t frames_ = 0;
};

}  // namespace eng
