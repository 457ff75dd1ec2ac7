#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.hpp"
#include "engine/render/TextureAtlas.hpp"
#include "engine/render/TextureBake.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

// One renderer's uploaded copies of textures, keyed by texture id. A texture is uploaded the first
// time it is drawn and again only when its version changes; copies not drawn for a while are
// freed, so textures that scripts drop (old text, a finished burst) do not hold video memory.
//
// Copies are made in the pixel format the renderer draws into, so that SDL's software renderer
// can take its direct paths, and a texture may have a few variants (mirrored, tinted, shrunk; see
// TextureBake.hpp). A texture drawn in ever new variants reuses its oldest one.
//
// With sharing on (a GPU renderer), small textures' own pixels move into the pages of a
// TextureAtlas once they have held still for a while: a copy is then a rectangle of a texture
// that holds other pictures around it. They move only at the start of a frame: writing into a
// page drawn from in the same frame makes the GPU (or llvmpipe) finish those draws first, or copy
// the whole page. Pixels that change often (a running timer's text) keep a texture of their own.
class TextureCache {
  public:
    static constexpr size_t kMaxVariants = 8;
    // Frames a tint must be asked for in a row before it goes into a copy. Many fading sprites of
    // one texture (hit pictures, blood) meet the same opacity in two frames running, and a copy
    // each would cost far more than SDL's own tinting.
    static constexpr int kStillFramesForTints = 8;
    // Frames a small texture's pixels must stay unchanged before they move into an atlas page.
    static constexpr uint64_t kSettleFrames = 120;

    // `pixelFormat` is an SDL_PixelFormatEnum with an alpha channel.
    TextureCache(SDL_Renderer* renderer, uint32_t pixelFormat, bool shareSmallTextures = false);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    struct Copy {
        SDL_Texture* texture = nullptr;
        bool opaque = false;  // every pixel has full alpha
        int width = 0, height = 0;
        bool tinted = false;  // the variant's tint is in the pixels
        uint64_t upload = 0;  // counts uploads: a copy whose pixels changed gets a new number
        int x = 0, y = 0;     // the copy's top-left texel in `texture`
        bool shared = false;  // `texture` is an atlas page of TextureAtlas::kPageSize texels
    };
    // A copy of the variant; null texture (and a log line) when the upload fails. A tint or a
    // size goes into a copy only once it was asked for in the frame before as well: one that
    // changes every frame (a fade, a flash, a zoom) would cost a new copy each frame, more than
    // SDL's own tinting and scaling (a tint waits a few frames more, see kStillFramesForTints). A
    // crop, whose copy is as large as the screen, waits for half a second of stillness, so that a
    // camera pausing in a fight does not pay for a copy it leaves at once. Until then the copy
    // comes without them, and says so.
    Copy get(const Texture& texture, const Variant& variant = {});
    // Before the frame's first draw: moves settled small textures into atlas pages.
    void beginFrame();
    void endFrame();
    // Forgets every copy; after a lost device (Android, some drivers) they must be uploaded anew.
    void clear();
    // Switches atlas pages for small textures' own pixels on or off; every copy is made anew.
    void shareSmallTextures(bool on);
    bool sharesSmallTextures() const { return atlas_ != nullptr; }
    // Called before a copy handed out is freed or given new pixels, while the old ones may still
    // be waiting to be drawn.
    void setBeforeChange(std::function<void()> hook) { beforeChange_ = std::move(hook); }

    size_t size() const { return entries_.size(); }  // textures with at least one copy
    bool contains(uint64_t textureId) const { return entries_.contains(textureId); }
    uint64_t uploadCount() const { return uploads_; }

  private:
    struct Slot {
        Variant variant;
        SDL_Texture* texture = nullptr;  // none yet: a tint seen once, waiting to be seen again
        uint64_t version = 0;
        uint64_t upload = 0;
        int width = 0, height = 0;
        bool opaque = false;
        uint64_t lastUsed = 0;
        int streak = 1;             // consecutive frames it was asked for
        TextureAtlas::Place place;  // its room in an atlas page, which is then `texture`
        // Until it moves into a page: its pixels in the upload format, since when, and how sampled.
        std::vector<uint8_t> settling;
        uint64_t uploadedAt = 0;
        bool smooth = true;
    };
    using Slots = std::vector<Slot>;
    static Slot* find(Slots& slots, const Variant& variant);
    // A new slot, in room that is free or given up by another variant; null when there is none
    // and `force` is off. A `waiting` slot takes no room from a variant that has its copy.
    Slot* make(Slots& slots, const Variant& variant, bool force, bool waiting);
    bool upload(const Texture& texture, Slot& slot);
    bool makeTexture(const Texture& texture, Slot& slot, int width, int height);
    // The two ways of putting RGBA pixels into the slot's texture (see upload).
    bool convertInto(const Texture& texture, SDL_Texture* into, const uint8_t* rgba, int width,
                     int height);
    bool updateFrom(const Texture& texture, SDL_Texture* into, const uint8_t* rgba, int width,
                    int height);
    void moveIntoAtlas(Slot& slot);
    // Gives up the slot's copy (its room in a page, or its own texture).
    void drop(Slot& slot);
    // Drops every copy in the atlas page so that it can be filled anew.
    void emptyPage(SDL_Texture* page);
    Copy copyOf(const Texture& texture, Slot& slot);
    void changing() {
        if (beforeChange_) beforeChange_();
    }

    SDL_Renderer* renderer_;
    uint32_t format_;
    int access_ = 0;  // SDL_TextureAccess of the copies (the atlas pages are static)
    std::unordered_map<uint64_t, Slots> entries_;
    // Versions that failed to upload: not retried (nor logged again) until the texture changes.
    std::unordered_map<uint64_t, uint64_t> failed_;
    std::vector<uint8_t> converted_;
    uint64_t frame_ = 0;
    uint64_t uploads_ = 0;
    std::function<void()> beforeChange_;
    std::unique_ptr<TextureAtlas> atlas_;
    size_t settling_ = 0;  // slots waiting to move into a page
};

}  // namespace eng
