#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

// Which way an uploaded copy is mirrored against its texture.
struct Mirror {
    bool x = false, y = false;
    unsigned bits() const { return (x ? 1u : 0u) | (y ? 2u : 0u); }
};

// One renderer's uploaded copies of textures, keyed by texture id. A texture is uploaded the first
// time it is drawn and again only when its version changes; copies not drawn for a while are
// freed, so textures that scripts drop (old text, a finished burst) do not hold video memory.
//
// Copies are made in the pixel format the renderer draws into, so that SDL's software renderer
// can take its direct paths. It can only mirror by way of its slow turning path, so it gets
// mirrored copies too, uploaded once like the others.
class TextureCache {
  public:
    // `pixelFormat` is an SDL_PixelFormatEnum with an alpha channel.
    TextureCache(SDL_Renderer* renderer, uint32_t pixelFormat);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    struct Copy {
        SDL_Texture* texture = nullptr;
        bool opaque = false;  // every pixel has full alpha
    };
    // Null texture (and a log line) when the upload fails.
    Copy get(const Texture& texture, Mirror mirror = {});
    void endFrame();
    // Forgets every copy; after a lost device (Android, some drivers) they must be uploaded anew.
    void clear();

    size_t size() const { return entries_.size(); }
    bool contains(uint64_t textureId) const { return entries_.contains(keyOf(textureId, {})); }
    uint64_t uploadCount() const { return uploads_; }

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        int width = 0, height = 0;
        bool opaque = false;
        uint64_t lastUsed = 0;
    };
    static uint64_t keyOf(uint64_t id, Mirror m) { return id << 2 | m.bits(); }
    bool upload(const Texture& texture, Mirror mirror, Entry& entry);
    // The texture's pixels mirrored as asked and converted to the upload format.
    const void* pixelsFor(const Texture& texture, Mirror mirror);

    SDL_Renderer* renderer_;
    uint32_t format_;
    std::unordered_map<uint64_t, Entry> entries_;
    // Versions that failed to upload: not retried (nor logged again) until the texture changes.
    std::unordered_map<uint64_t, uint64_t> failed_;
    std::vector<uint8_t> scratch_;
    uint64_t frame_ = 0;
    uint64_t uploads_ = 0;
};

}  // namespace eng
