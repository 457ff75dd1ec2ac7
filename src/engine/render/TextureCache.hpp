#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/render/Texture.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

// One renderer's uploaded copies of textures, keyed by texture id. A texture is uploaded the first
// time it is drawn and again only when its version changes; copies not drawn for a while are
// freed, so textures that scripts drop (old text, a finished burst) do not hold video memory.
class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null (and a log line) when the upload fails.
    SDL_Texture* get(const Texture& texture);
    void endFrame();
    // Forgets every copy; after a lost device (Android, some drivers) they must be uploaded anew.
    void clear();

    size_t size() const { return entries_.size(); }
    bool contains(uint64_t textureId) const { return entries_.contains(textureId); }
    uint64_t uploadCount() const { return uploads_; }

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };
    bool upload(const Texture& texture, Entry& entry);

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Entry> entries_;
    // Versions that failed to upload: not retried (nor logged again) until the texture changes.
    std::unordered_map<uint64_t, uint64_t> failed_;
    uint64_t frame_ = 0;
    uint64_t uploads_ = 0;
};

}  // namespace eng
