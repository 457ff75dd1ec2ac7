#include "engine/render/TextureCache.hpp"

#include <SDL.h>

#include "engine/Log.hpp"

namespace eng {

namespace {
constexpr uint64_t kKeepUnusedFrames = 180;
}

TextureCache::~TextureCache() {
    clear();
}

bool TextureCache::upload(const Texture& t, Entry& e) {
    if (!e.texture || e.width != t.width() || e.height != t.height()) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      t.width(), t.height());
        if (!e.texture) {
            Log::error("Texture '" + t.name() + "' could not be uploaded: " + SDL_GetError());
            return false;
        }
        e.width = t.width(), e.height = t.height();
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureScaleMode(e.texture, t.smooth() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    if (SDL_UpdateTexture(e.texture, nullptr, t.data(), t.width() * 4) != 0) {
        Log::error("Texture '" + t.name() + "' could not be updated: " + SDL_GetError());
        return false;
    }
    e.version = t.version();
    ++uploads_;
    return true;
}

SDL_Texture* TextureCache::get(const Texture& t) {
    if (auto f = failed_.find(t.id()); f != failed_.end() && f->second == t.version())
        return nullptr;
    Entry& e = entries_[t.id()];
    e.lastUsed = frame_;
    if (e.texture && e.version == t.version()) return e.texture;
    if (upload(t, e)) return e.texture;
    if (e.texture) SDL_DestroyTexture(e.texture);
    entries_.erase(t.id());
    failed_[t.id()] = t.version();
    return nullptr;
}

void TextureCache::endFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kKeepUnusedFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::clear() {
    for (auto& [id, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    entries_.clear();
    failed_.clear();
}

}  // namespace eng
