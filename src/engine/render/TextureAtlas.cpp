/*
 * Packs small pictures into large SDL textures, row by row on shelves. reserve() finds room, first
 * among released rooms, then on shelves, then on a new page; write() uploads the pixels with their
 * border, and release() hands the room back. The page counters taken and released, in texels, tell
 * wastefulPage() how much of a page lies idle. A Place is valid until it is released or its page
 * is emptied or cleared.
 */
#include "engine/render/TextureAtlas.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/Log.hpp"

namespace eng {

namespace {

constexpr int kBorder = 1;

// A shelf takes pictures up to a quarter (and a few texels) lower than itself: any more and the
// rows above them would be wasted.
bool shelfSuits(int shelf, int wanted) {
    // A picture 40 texels high with its border accepts shelves from 40 to 54.
    return shelf >= wanted && shelf <= wanted + wanted / 4 + 4;
}

}  // namespace

TextureAtlas::TextureAtlas(SDL_Renderer* renderer, uint32_t pixelFormat)
    : renderer_(renderer), format_(pixelFormat) {}

TextureAtlas::~TextureAtlas() {
    clear();
}

bool TextureAtlas::place(Page& page, int w, int h, Place& out) {
    const int W = w + 2 * kBorder, H = h + 2 * kBorder;
    Shelf* shelf = nullptr;
    for (Shelf& s : page.shelves)
        if (shelfSuits(s.height, H) && s.used + W <= kPageSize) {
            shelf = &s;
            break;
        }
    if (!shelf) {
        if (page.top + H > kPageSize) return false;
        page.shelves.push_back({page.top, H, 0});
        page.top += H;
        shelf = &page.shelves.back();
    }
    // The room covers the full height of the shelf, not just the picture's, so that release()
    // later gives back exactly the area added to taken here.
    out = {page.texture, shelf->used + kBorder, shelf->y + kBorder, w, h, page.smooth, W,
           shelf->height};
    shelf->used += W;
    ++page.live;
    page.taken += int64_t(W) * shelf->height;
    return true;
}

bool TextureAtlas::reuse(Page& page, int w, int h, Place& out) {
    const int W = w + 2 * kBorder, H = h + 2 * kBorder;
    for (size_t i = 0; i < page.given.size(); ++i) {
        const Room r = page.given[i];
        // The whole room goes to the new picture even if it is a little larger, and so keeps its
        // size through any number of reuses. It leaves released but was never taken out of taken,
        // so nothing is added there.
        if (r.w < W || r.h < H || !shelfSuits(r.w, W) || !shelfSuits(r.h, H)) continue;
        out = {page.texture, r.x + kBorder, r.y + kBorder, w, h, page.smooth, r.w, r.h};
        page.given.erase(page.given.begin() + std::ptrdiff_t(i));
        ++page.live;
        page.released -= int64_t(r.w) * r.h;
        return true;
    }
    return false;
}

TextureAtlas::Page* TextureAtlas::pageOf(SDL_Texture* texture) {
    for (Page& p : pages_)
        if (p.texture == texture) return &p;
    return nullptr;
}

TextureAtlas::Page* TextureAtlas::newPage(bool smooth) {
    // The page limit counts linear and nearest pages together. After one failure no further page
    // is tried until clear().
    if (failed_ || int(pages_.size()) >= kMaxPages) return nullptr;
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (!t) {
        failed_ = true;
        Log::warn(std::string("Texture atlas page could not be made (") + SDL_GetError() +
                  "); small textures are uploaded one by one");
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    pages_.push_back({t, smooth});
    return &pages_.back();
}

TextureAtlas::Place TextureAtlas::reserve(int width, int height, bool smooth) {
    Place out;
    if (!fits(width, height)) return out;
    for (Page& p : pages_)
        if (p.smooth == smooth && reuse(p, width, height, out)) return out;
    for (Page& p : pages_)
        if (p.smooth == smooth && place(p, width, height, out)) return out;
    // The result needs no check: a picture that passes fits() is at most 386 texels a side with
    // its border, which an empty page can take.
    if (Page* p = newPage(smooth)) place(*p, width, height, out);
    return out;
}

bool TextureAtlas::write(const Place& at, const void* pixels) {
    if (!at.page || !pixels) return false;
    // The picture with its edge texels repeated once around it.
    const int w = at.width, h = at.height, W = w + 2 * kBorder, H = h + 2 * kBorder;
    bordered_.resize(size_t(W) * size_t(H));
    const auto* src = static_cast<const uint32_t*>(pixels);
    for (int y = 0; y < H; ++y) {
        // Clamping the row index repeats the first and last rows, and the outer columns repeat the
        // end texels. A 2x1 picture a b becomes three rows of a a b b.
        const uint32_t* row = src + size_t(std::clamp(y - kBorder, 0, h - 1)) * size_t(w);
        uint32_t* out = bordered_.data() + size_t(y) * size_t(W);
        out[0] = row[0];
        std::memcpy(out + kBorder, row, size_t(w) * 4);
        out[W - 1] = row[w - 1];
    }
    SDL_Rect rect{at.x - kBorder, at.y - kBorder, W, H};
    return SDL_UpdateTexture(at.page, &rect, bordered_.data(), W * 4) == 0;
}

// Release a place once only: a second call would list its room twice and let two pictures share
// it. An empty place finds no page and is ignored.
void TextureAtlas::release(const Place& at) {
    Page* p = pageOf(at.page);
    if (!p) return;
    p->released += int64_t(at.roomW) * at.roomH;
    p->given.push_back({at.x - kBorder, at.y - kBorder, at.roomW, at.roomH});
    if (--p->live <= 0) empty(p->texture);
}

SDL_Texture* TextureAtlas::wastefulPage() const {
    const Page* worst = nullptr;
    // Of 1000 texels taken, 501 must be released to qualify. An empty page has 0 of 0 and never
    // does.
    for (const Page& p : pages_)
        if (p.released * 2 > p.taken && (!worst || p.released > worst->released)) worst = &p;
    return worst ? worst->texture : nullptr;
}

void TextureAtlas::empty(SDL_Texture* page) {
    // Only the bookkeeping is reset; the SDL texture stays and is written over by later pictures.
    if (Page* p = pageOf(page)) {
        p->shelves.clear();
        p->given.clear();
        p->top = 0, p->live = 0, p->taken = 0, p->released = 0;
    }
}

void TextureAtlas::clear() {
    for (Page& p : pages_) SDL_DestroyTexture(p.texture);
    pages_.clear();
    failed_ = false;
}

}  // namespace eng
