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

TextureCache::TextureCache(SDL_Renderer* renderer, uint32_t pixelFormat, bool shareSmallTextures)
    : renderer_(renderer), format_(pixelFormat) {
    // SDL's software renderer keeps every texture in memory as a surface; a streaming one lets
    // the renderer's own blitters read it (SDL_LockTexture) without a copy.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
        access_ = SDL_TEXTUREACCESS_STREAMING;
    this->shareSmallTextures(shareSmallTextures);
}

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
    // New pixels never go into a page at once: it may have been drawn from in this frame.
    if (s.place.page || (s.texture && (s.width != w || s.height != h))) drop(s);
    if (!s.texture && !makeTexture(t, s, w, h)) return false;
    SDL_SetTextureScaleMode(s.texture, t.smooth() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    if (access_ == SDL_TEXTUREACCESS_STREAMING && !atlas_ && format_ != SDL_PIXELFORMAT_RGBA32) {
        // SDL's software textures are surfaces in memory: converted straight into them, the
        // pixels need no buffer of their own as large as the largest picture ever uploaded.
        if (!convertInto(t, s.texture, rgba, w, h)) return false;
    } else if (!updateFrom(t, s.texture, rgba, w, h)) {
        return false;
    }
    s.version = t.version();
    s.opaque = allOpaque(rgba, size_t(w) * size_t(h));
    s.upload = ++uploads_;
    if (!s.settling.empty()) --settling_;
    s.settling.clear();
    if (atlas_ && plain && TextureAtlas::fits(w, h)) {
        const uint8_t* pixels = format_ != SDL_PIXELFORMAT_RGBA32 ? converted_.data() : rgba;
        s.settling.assign(pixels, pixels + size_t(w) * size_t(h) * 4);
        s.smooth = t.smooth();
        s.uploadedAt = frame_;
        ++settling_;
    }
    return true;
}

bool TextureCache::convertInto(const Texture& t, SDL_Texture* texture, const uint8_t* rgba, int w,
                               int h) {
    void* pixels = nullptr;
    int pitch = 0;
    bool ok = SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0;
    if (ok) {
        ok = SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, rgba, w * 4, format_, pixels, pitch) ==
             0;
        SDL_UnlockTexture(texture);
    }
    if (!ok) Log::error("Texture '" + t.name() + "' could not be updated: " + SDL_GetError());
    return ok;
}

bool TextureCache::updateFrom(const Texture& t, SDL_Texture* texture, const uint8_t* rgba, int w,
                              int h) {
    const uint8_t* pixels = rgba;
    if (format_ != SDL_PIXELFORMAT_RGBA32) {
        converted_.resize(size_t(w) * size_t(h) * 4);
        if (SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, rgba, w * 4, format_, converted_.data(),
                              w * 4) != 0)
            pixels = nullptr;
        else
            pixels = converted_.data();
    }
    if (!pixels || SDL_UpdateTexture(texture, nullptr, pixels, w * 4) != 0) {
        Log::error("Texture '" + t.name() + "' could not be updated: " + SDL_GetError());
        return false;
    }
    return true;
}

bool TextureCache::makeTexture(const Texture& t, Slot& s, int w, int h) {
    s.texture = SDL_CreateTexture(renderer_, format_, access_, w, h);
    if (!s.texture) {
        Log::error("Texture '" + t.name() + "' could not be uploaded: " + SDL_GetError());
        return false;
    }
    s.width = w, s.height = h;
    SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
    return true;
}

void TextureCache::beginFrame() {
    if (!atlas_ || settling_ == 0) return;
    for (auto& [id, slots] : entries_)
        for (Slot& s : slots)
            if (!s.settling.empty() && frame_ - s.uploadedAt >= kSettleFrames &&
                s.lastUsed + 1 >= frame_)
                moveIntoAtlas(s);
}

void TextureCache::moveIntoAtlas(Slot& s) {
    TextureAtlas::Place place = atlas_->reserve(s.width, s.height, s.smooth);
    if (!place.page) {
        // Full: a page mostly of pictures no longer drawn is emptied, and what is still drawn
        // from it moves back in once it has settled again.
        if (SDL_Texture* page = atlas_->wastefulPage()) {
            emptyPage(page);
            place = atlas_->reserve(s.width, s.height, s.smooth);
        }
    }
    // Without room it keeps its own texture for good.
    if (place.page && atlas_->write(place, s.settling.data())) {
        changing();
        SDL_DestroyTexture(s.texture);
        s.texture = place.page, s.place = place;
        s.upload = ++uploads_;
    } else if (place.page) {
        atlas_->release(place);
    }
    s.settling.clear();
    s.settling.shrink_to_fit();
    --settling_;
}

void TextureCache::drop(Slot& s) {
    if (!s.settling.empty()) --settling_;
    s.settling = {};
    if (s.place.page)
        atlas_->release(s.place);
    else if (s.texture)
        SDL_DestroyTexture(s.texture);
    s.texture = nullptr;
    s.place = {};
}

void TextureCache::emptyPage(SDL_Texture* page) {
    changing();
    for (auto& [id, slots] : entries_)
        for (Slot& s : slots)
            if (s.place.page == page) s.texture = nullptr, s.place = {};
    atlas_->empty(page);
}

void TextureCache::shareSmallTextures(bool on) {
    if (on == (atlas_ != nullptr)) return;
    clear();
    atlas_ = on ? std::make_unique<TextureAtlas>(renderer_, format_) : nullptr;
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
        drop(*oldest);
    }
    *oldest = {v};
    oldest->lastUsed = frame_;
    return oldest;
}

TextureCache::Copy TextureCache::copyOf(const Texture& t, Slot& s) {
    s.lastUsed = frame_;
    bool fresh = s.texture && s.version == t.version();
    if (fresh || upload(t, s))
        return {s.texture,
                s.opaque,
                s.width,
                s.height,
                s.variant.tint != kUntinted,
                s.upload,
                s.place.x,
                s.place.y,
                s.place.page != nullptr};
    changing();
    auto& slots = entries_[t.id()];
    for (Slot& each : slots) drop(each);
    entries_.erase(t.id());
    failed_[t.id()] = t.version();
    return {};
}

TextureCache::Copy TextureCache::get(const Texture& t, const Variant& v) {
    if (auto f = failed_.find(t.id()); f != failed_.end() && f->second == t.version()) return {};
    Slots& slots = entries_[t.id()];
    // A texture drawn for the first time is uploaded in any case: at the size asked for, it need
    // not be uploaded whole as well (a card's backdrop, a panel drawn smaller than painted).
    const bool firstDraw = slots.empty();
    Slot* s = find(slots, v);
    // Mirroring is the picture itself, so a mirrored copy is made at once; a size waits until it
    // is asked for again in the next frame, a tint for a few frames more.
    const Variant base{v.mirror};
    const bool tinted = v.tint != kUntinted;
    const bool sizeOnly = !tinted && v.crop[2] == 0;
    if (s && !s->texture && s->lastUsed + 1 == frame_) ++s->streak;
    if (s && !s->texture && s->lastUsed + 1 < frame_) s->streak = 1;
    const int wanted = v.crop[2] > 0 ? kStillFramesForCrops : tinted ? kStillFramesForTints : 2;
    bool steady =
        v == base || (s && (s->texture || s->streak >= wanted)) || (firstDraw && sizeOnly);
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
        std::erase_if(it->second, [this](Slot& s) {
            if (frame_ - s.lastUsed <= kKeepUnusedFrames) return false;
            drop(s);
            return true;
        });
        it = it->second.empty() ? entries_.erase(it) : std::next(it);
    }
}

void TextureCache::clear() {
    changing();
    for (auto& [id, slots] : entries_)
        for (Slot& s : slots) drop(s);
    entries_.clear();
    failed_.clear();
    settling_ = 0;
    if (atlas_) atlas_->clear();
}

}  // namespace eng
