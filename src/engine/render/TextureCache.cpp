#include "engine/render/TextureCache.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/Log.hpp"

namespace eng {

namespace {

constexpr uint64_t kKeepUnusedFrames = 180;
constexpr uint32_t kUntinted = Variant{}.tint;
constexpr int kStillFramesForCrops = 30;

bool allOpaque(const uint8_t* rgba, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i)
        if (rgba[i * 4 + 3] != 255) return false;
    return true;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, uint32_t pixelFormat)
    : renderer_(renderer), format_(pixelFormat) {}

TextureCache::~TextureCache() {
    clear();
}

bool TextureCache::upload(const Texture& t, Slot& s) {
    const bool plain = s.variant == Variant{};
    Pixels baked;
    if (!plain) baked = bake(t, s.variant);
    const int w = plain ? t.width() : baked.width, h = plain ? t.height() : baked.height;
    const uint8_t* rgba = plain ? t.data() : baked.rgba.data();
    if (s.texture) changing();
    if (!s.texture || s.width != w || s.height != h) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        s.texture = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!s.texture) {
            Log::error("Texture '" + t.name() + "' could not be uploaded: " + SDL_GetError());
            return false;
        }
        s.width = w, s.height = h;
        SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureScaleMode(s.texture, t.smooth() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    const void* pixels = rgba;
    if (format_ != SDL_PIXELFORMAT_RGBA32) {
        converted_.resize(size_t(w) * size_t(h) * 4);
        if (SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, rgba, w * 4, format_, converted_.data(),
                              w * 4) != 0)
            pixels = nullptr;
        else
            pixels = converted_.data();
    }
    if (!pixels || SDL_UpdateTexture(s.texture, nullptr, pixels, w * 4) != 0) {
        Log::error("Texture '" + t.name() + "' could not be updated: " + SDL_GetError());
        return false;
    }
    s.version = t.version();
    s.opaque = allOpaque(rgba, size_t(w) * size_t(h));
    s.upload = ++uploads_;
    return true;
}

TextureCache::Slot* TextureCache::find(Slots& slots, const Variant& v) {
    for (Slot& s : slots)
        if (s.variant == v) return &s;
    return nullptr;
}

TextureCache::Slot* TextureCache::make(Slots& slots, const Variant& v, bool force, bool waiting) {
    if (slots.size() < kMaxVariants) {
        slots.reserve(kMaxVariants);  // slots are held by pointer while others are made
        slots.push_back({v});
        slots.back().lastUsed = frame_;
        return &slots.back();
    }
    // The plain copy, the one most drawn, is never given up; nor, unless it must be, a copy
    // drawn in this frame already (many sprites of one texture at many sizes, such as drops of
    // a spray, would otherwise bake a copy for every draw). A variant only waiting to be seen
    // again gives up no copy for that: fading sprites ask for a new tint every frame.
    Slot* oldest = nullptr;
    for (Slot& s : slots)
        if (!(s.variant == Variant{}) && (force || s.lastUsed != frame_) &&
            !(waiting && s.texture) && (!oldest || s.lastUsed < oldest->lastUsed))
            oldest = &s;
    if (!oldest) return nullptr;
    if (oldest->texture) {
        changing();
        SDL_DestroyTexture(oldest->texture);
    }
    *oldest = {v};
    oldest->lastUsed = frame_;
    return oldest;
}

TextureCache::Copy TextureCache::copyOf(const Texture& t, Slot& s) {
    s.lastUsed = frame_;
    bool fresh = s.texture && s.version == t.version();
    if (fresh || upload(t, s))
        return {s.texture, s.opaque, s.width, s.height, s.variant.tint != kUntinted, s.upload};
    changing();
    auto& slots = entries_[t.id()];
    for (Slot& each : slots)
        if (each.texture) SDL_DestroyTexture(each.texture);
    entries_.erase(t.id());
    failed_[t.id()] = t.version();
    return {};
}

TextureCache::Copy TextureCache::get(const Texture& t, const Variant& v) {
    if (auto f = failed_.find(t.id()); f != failed_.end() && f->second == t.version()) return {};
    Slots& slots = entries_[t.id()];
    Slot* s = find(slots, v);
    // Mirroring is the picture itself, so a mirrored copy is made at once; a size waits until it
    // is asked for again in the next frame, a tint for a few frames more.
    const Variant base{v.mirror};
    const bool tinted = v.tint != kUntinted;
    if (s && !s->texture && s->lastUsed + 1 == frame_) ++s->streak;
    if (s && !s->texture && s->lastUsed + 1 < frame_) s->streak = 1;
    const int wanted = v.crop[2] > 0 ? kStillFramesForCrops : tinted ? kStillFramesForTints : 2;
    bool steady = v == base || (s && (s->texture || s->streak >= wanted));
    if (steady && !s) s = make(slots, v, false, false);
    if (steady && s) return copyOf(t, *s);
    if (s) s->lastUsed = frame_;
    if (!s) make(slots, v, false, true);
    // Meanwhile: the same copy untinted (uncropped), by the same rules, else the texture's own
    // pixels.
    if (tinted && v.crop[2] == 0) {
        Variant untinted = v;
        untinted.tint = kUntinted;
        return get(t, untinted);
    }
    Slot* fallback = find(slots, base);
    return copyOf(t, fallback ? *fallback : *make(slots, base, true, false));
}

void TextureCache::endFrame() {
    changing();
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        std::erase_if(it->second, [this](const Slot& s) {
            if (frame_ - s.lastUsed <= kKeepUnusedFrames) return false;
            if (s.texture) SDL_DestroyTexture(s.texture);
            return true;
        });
        it = it->second.empty() ? entries_.erase(it) : std::next(it);
    }
}

void TextureCache::clear() {
    changing();
    for (auto& [id, slots] : entries_)
        for (Slot& s : slots)
            if (s.texture) SDL_DestroyTexture(s.texture);
    entries_.clear();
    failed_.clear();
}

}  // namespace eng
