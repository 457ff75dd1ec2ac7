#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

// Small pictures shared out of a few large textures. A GPU renderer draws consecutive sprites of
// one texture as one batch, but a fight's sprites (limbs, drops, splats, bars) come from dozens
// of small textures in turn, and every change of texture is a draw of its own: packed into one
// page they reach the GPU as a handful of draws.
//
// Each picture is kept with a one-texel border of its own edge texels repeated, so that linear
// sampling at its edges reads what it would from a texture of its own (clamped to the edge). A
// page holds pictures sampled one way only (linear or nearest), since that is the texture's.
class TextureAtlas {
  public:
    static constexpr int kPageSize = 2048;
    static constexpr int kMaxSide = 384;  // larger pictures keep a texture of their own
    static constexpr int kMaxPages = 2;

    struct Place {
        SDL_Texture* page = nullptr;  // none: no room
        int x = 0, y = 0;             // the picture's top-left texel in the page
        int width = 0, height = 0;
        bool smooth = true;        // the page's sampling
        int roomW = 0, roomH = 0;  // texels set aside, border included
    };

    // `pixelFormat` is the SDL_PixelFormatEnum of the pages, four bytes a pixel.
    TextureAtlas(SDL_Renderer* renderer, uint32_t pixelFormat);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    static bool fits(int width, int height) {
        return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
    }
    // Room for a picture of this size; an empty place when every page is full (or none can be
    // made, with a log line).
    Place reserve(int width, int height, bool smooth);
    // Writes the picture (rows of width * 4 bytes in the pages' format) into its place.
    bool write(const Place& place, const void* pixels);
    // The place is no longer used: its room goes to the next picture of about its size (a
    // repainted bar comes back to the room it left), and a page with no place left in use
    // starts empty again.
    void release(const Place& place);
    // A page more than half of whose room went to pictures since released, to be emptied when
    // there is no room left; null when there is none.
    SDL_Texture* wastefulPage() const;
    // Forgets every place in the page (whoever held one has let it go) and starts it empty.
    void empty(SDL_Texture* page);
    // Frees every page.
    void clear();

    size_t pageCount() const { return pages_.size(); }

  private:
    struct Shelf {
        int y = 0, height = 0, used = 0;  // `used`: texels taken from the left
    };
    struct Room {
        int x = 0, y = 0, w = 0, h = 0;
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        bool smooth = true;
        std::vector<Shelf> shelves;
        std::vector<Room> given;  // rooms released, to be used again
        int top = 0;              // rows given to shelves
        int live = 0;
        int64_t taken = 0, released = 0;  // texels, borders included
    };
    static bool place(Page& page, int w, int h, Place& out);
    static bool reuse(Page& page, int w, int h, Place& out);
    Page* pageOf(SDL_Texture* texture);
    Page* newPage(bool smooth);

    SDL_Renderer* renderer_;
    uint32_t format_;
    std::vector<Page> pages_;
    std::vector<uint32_t> bordered_;
    bool failed_ = false;  // a page could not be made: logged once, not tried again
};

}  // namespace eng
