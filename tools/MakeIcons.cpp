// Paints the program's icon at every size a desktop asks for, from the fighters' own art, and
// writes them as a freedesktop hicolor tree: OUT/<n>x<n>/apps/hingefight.png.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "content/fighters/FighterArt.hpp"
#include "engine/render/Texture.hpp"

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// A copy mirrored left to right, so the second fighter faces the first.
eng::Texture mirrored(const eng::Texture& t) {
    eng::Texture out("mirrored", t.width(), t.height());
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) out.setPixel(t.width() - 1 - x, y, t.pixel(x, y));
    return out;
}

// Two heads of the default skin, green and red as the two sides are told apart in a fight, on a
// dusk-coloured tile. Drawn at the target size, so small icons stay sharp instead of shrunk.
eng::Texture paintIcon(int n) {
    float s = float(n);
    eng::Texture icon("icon", n, n);
    eng::Rect tile{s * 0.03f, s * 0.03f, s * 0.94f, s * 0.94f};
    icon.fillGradient(eng::Shape::roundedRect(tile, s * 0.18f), {0.16f, 0.2f, 0.38f, 1},
                      {0.05f, 0.06f, 0.14f, 1});
    auto head = content::paintLimb(content::LimbKind::Head, 0);
    float side = s * 0.62f;
    float h = side * float(head->height()) / float(head->width());
    icon.stamp(*head, eng::Rect{s * 0.0f, s * 0.5f - h * 0.5f, side, h}, {0.2f, 1, 0.3f, 1});
    icon.stamp(mirrored(*head), eng::Rect{s * 0.38f, s * 0.5f - h * 0.5f, side, h},
               {1, 0.25f, 0.2f, 1});
    return icon;
}

bool savePng(const eng::Texture& t, const std::filesystem::path& file) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(t.data()), t.width(), t.height(),
                                           32, t.width() * 4, SDL_PIXELFORMAT_RGBA32);
    bool ok = surface && IMG_SavePNG(surface, file.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: hf_make_icons OUTPUT_FOLDER\n");
        return 2;
    }
    std::filesystem::path out(argv[1]);
    for (int n : kSizes) {
        std::string size = std::to_string(n) + "x" + std::to_string(n);
        std::filesystem::path dir = out / size / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (!savePng(paintIcon(n), dir / "hingefight.png")) {
            std::fprintf(stderr, "hf_make_icons: could not write %s\n",
                         (dir / "hingefight.png").c_str());
            return 1;
        }
    }
    return 0;
}
