// Compares two folders of pictures of the same names (as scripts/tour-shots.sh gathers them) by
// the tests' own measure, hf::test::meanDifference, and lists every picture that differs at all:
// its mean difference, the largest change of any channel and how many pixels changed. Exit code 1
// when a picture is missing, of another size, or differs by more than the tolerance.
//
//   hf_image_diff DIR_A DIR_B [tolerance, default 0.002] [DIFF_DIR]
//
// With DIFF_DIR, each picture that differs is written there as its changes: black where it is
// the same, brighter the more a pixel changed.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Texture.hpp"
#include "support/ImageCompare.hpp"

namespace {

// The tests call two pictures apart (a bruised limb from a clean one) above this.
constexpr float kDefaultTolerance = 0.002f;

std::shared_ptr<eng::Texture> load(const std::filesystem::path& file) {
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) return nullptr;
    auto t = eng::Texture::fromSurface(file.filename().string(), s);
    SDL_FreeSurface(s);
    return t;
}

void save(const eng::Texture& t, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(t.data()), t.width(), t.height(),
                                           32, t.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s || IMG_SavePNG(s, file.c_str()) != 0)
        std::fprintf(stderr, "hf_image_diff: cannot write %s\n", file.c_str());
    if (s) SDL_FreeSurface(s);
}

struct Change {
    int largest = 0;
    long pixels = 0;
};

Change changeOf(const eng::Texture& a, const eng::Texture& b, eng::Texture* shown) {
    Change c;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const uint8_t* p = a.data() + (size_t(y) * size_t(a.width()) + size_t(x)) * 4;
            const uint8_t* q = b.data() + (size_t(y) * size_t(b.width()) + size_t(x)) * 4;
            int most = 0;
            for (int k = 0; k < 4; ++k) most = std::max(most, std::abs(int(p[k]) - int(q[k])));
            c.largest = std::max(c.largest, most);
            c.pixels += most > 0;
            float v = most == 0 ? 0 : 0.25f + 0.75f * float(most) / 255;
            if (shown) shown->setPixel(x, y, {v, v, v, 1});
        }
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: hf_image_diff DIR_A DIR_B [tolerance]\n");
        return 2;
    }
    const std::filesystem::path a = argv[1], b = argv[2];
    const float tolerance = argc > 3 ? std::strtof(argv[3], nullptr) : kDefaultTolerance;
    std::vector<std::filesystem::path> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(a))
        if (e.path().extension() == ".png") names.push_back(std::filesystem::relative(e.path(), a));
    std::sort(names.begin(), names.end());
    int same = 0, within = 0, over = 0;
    float worst = 0;
    for (const auto& name : names) {
        auto p = load(a / name), q = load(b / name);
        if (!p || !q || p->width() != q->width() || p->height() != q->height()) {
            std::printf("MISSING or other size: %s\n", name.c_str());
            ++over;
            continue;
        }
        float mean = hf::test::meanDifference(*p, *q);
        if (mean == 0) {
            ++same;
            continue;
        }
        std::unique_ptr<eng::Texture> shown;
        if (argc > 4) shown = std::make_unique<eng::Texture>("changes", p->width(), p->height());
        Change c = changeOf(*p, *q, shown.get());
        if (shown) save(*shown, std::filesystem::path(argv[4]) / name);
        bool ok = mean <= tolerance;
        (ok ? within : over)++;
        worst = std::max(worst, mean);
        std::printf("%s %.5f  largest %3d  pixels %7ld  %s\n", ok ? "within" : "OVER  ", mean,
                    c.largest, c.pixels, name.c_str());
    }
    std::printf("%d identical, %d within %.4f, %d over; worst %.5f\n", same, within, tolerance,
                over, worst);
    return over == 0 ? 0 : 1;
}
