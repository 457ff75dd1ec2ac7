#include "engine/render/TextureCache.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/Log.hpp"

namespace eng {

namespace {

constexpr uint64_t kKeepUnusedFrames = 180;

bool allOpaque(const Texture& t) {
    const uint8_t* p = t.data();
    size_t n = size_t(t.width()) * size_t(t.height());
    for (size_t i = 0; i < n; ++i)
        if (p[i * 4 + 3] != 255) return false;
    return true;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, uint32_t pixelFormat)
    : renderer_(renderer), format_(pixelFormat) {}

TextureCache::~TextureCache() {
    clear();
}

const void* TextureCache::pixelsFor(const Texture& t, Mirror m) {
    if (format_ == SDL_PIXELFORMAT_RGBA32 && !m.x && !m.y) return t.data();
    const int w = t.width(), h = t.height();
    const size_t row = size_t(w) * 4;
    std::vector<uint8_t> mirrored(row * size_t(h));
    for (int y = 0; y < h; ++y) {
        const uint8_t* from = t.data() + size_t(m.y ? h - 1 - y : y) * row;
        uint8_t* to = mirrored.data() + size_t(y) * row;
        if (!m.x) {
            std::memcpy(to, from, row);
            continue;
        }
        for (int x = 0; x < w; ++x)
            std::memcpy(to + size_t(x) * 4, from + size_t(w - 1 - x) * 4, 4);
    }
    scratch_.resize(mirrored.size());
    if (SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, mirrored.data(), int(row), format_,
                          scratch_.data(), int(row)) != 0)
        return nullptr;
    return scratch_.data();
}

bool TextureCache::upload(const Texture& t, Mirror m, Entry& e) {
    if (!e.texture || e.width != t.width() || e.height != t.height()) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        e.texture =
            SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
        if (!e.texture) {
            Log::error("Texture '" + t.name() + "' could not be uploaded: " + SDL_GetError());
            return false;
        }
        e.width = t.width(), e.height = t.height();
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureScaleMode(e.texture, t.smooth() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    const void* pixels = pixelsFor(t, m);
    if (!pixels || SDL_UpdateTexture(e.texture, nullptr, pixels, t.width() * 4) != 0) {
        Log::error("Texture '" + t.name() + "' could not be updated: " + SDL_GetError());
        return false;
    }
    e.version = t.version();
    e.opaque = allOpaque(t);
    ++uploads_;
    return true;
}

TextureCache::Copy TextureCache::get(const Texture& t, Mirror m) {
    const uint64_t key = keyOf(t.id(), m);
    if (auto f = failed_.find(key); f != failed_.end() && f->second == t.version()) return {};
    Entry& e = entries_[key];
    e.lastUsed = frame_;
    if (e.texture && e.version == t.version()) return {e.texture, e.opaque};
    if (upload(t, m, e)) return {e.texture, e.opaque};
    if (e.texture) SDL_DestroyTexture(e.texture);
    entries_.erase(key);
    failed_[key] = t.version();
    return {};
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
