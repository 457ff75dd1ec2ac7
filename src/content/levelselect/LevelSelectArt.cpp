/*
 * Paints the padlock, crown, arrow and trophy from plain shapes and picks the colours of each set.
 * Each picture function hands the paint cache a key and a painter, so every key must belong to one
 * picture alone. The painters work from back to front, later shapes covering earlier ones, and
 * finish with the dark outline.
 */
#include "content/levelselect/LevelSelectArt.hpp"
#include "engine/render/PaintCache.hpp"

#include <array>

namespace content::selectart {
namespace {

using eng::Color;
using eng::Texture;

constexpr Color kInk = Color::rgb(0x1B1B24);

}  // namespace

eng::TexturePtr padlock() {
    return eng::paintCache().get("LevelSelectArt/padlock", [] {
        auto t = Texture::make("select-padlock", 128, 128);
        // The shackle, then the body over its feet.
        t->fill(eng::Shape::arc({64, 56}, 26, 180, 360, 13), Color::rgb(0xC9CED8));
        // The legs carry on the ends of the arc: 64 - 26 = 38 on the left and 64 + 26 - 13 = 77 on
        // the right, both 13 wide like the arc. They reach down to 68, past the top of the body at
        // 62, so no gap shows.
        t->rect({38, 54, 13, 14}, Color::rgb(0xC9CED8));
        t->rect({77, 54, 13, 14}, Color::rgb(0xC9CED8));
        t->fillGradient(eng::Shape::roundedRect({24, 62, 80, 56}, 12), Color::rgb(0xFFD35A),
                        Color::rgb(0xE09B1C));
        t->circle({64, 84}, 9, kInk);
        t->polygon({{58, 86}, {70, 86}, {67, 104}, {61, 104}}, kInk);
        t->outline(5, kInk);
        return t;
    });
}

eng::TexturePtr crown() {
    return eng::paintCache().get("LevelSelectArt/crown", [] {
        auto t = Texture::make("select-crown", 128, 96);
        t->fillGradient(
            eng::Shape::polygon(
                {{14, 80}, {10, 24}, {40, 50}, {64, 14}, {88, 50}, {118, 24}, {114, 80}}),
            Color::rgb(0xFFE57A), Color::rgb(0xF0A020));
        t->rect({14, 70, 100, 12}, Color::rgb(0xD98A14));
        // One jewel sits on each tip of the crown; the middle tip is higher, at 14 instead of 24.
        // Moving a tip in the polygon means moving its jewel here.
        for (float x : {10.0f, 64.0f, 118.0f})
            t->circle({x, x == 64 ? 14.0f : 24.0f}, 7, Color::rgb(0xFF5A6E));
        t->outline(5, kInk);
        return t;
    });
}

eng::TexturePtr backArrow() {
    return eng::paintCache().get("LevelSelectArt/backArrow", [] {
        auto t = Texture::make("select-back", 96, 96);
        t->polygon({{14, 48}, {50, 16}, {50, 36}, {84, 36}, {84, 60}, {50, 60}, {50, 80}},
                   Color::white());
        t->outline(4, kInk);
        return t;
    });
}

eng::TexturePtr trophy() {
    return eng::paintCache().get("LevelSelectArt/trophy", [] {
        auto t = Texture::make("select-trophy", 256, 256);
        const Color gold = Color::rgb(0xFFD54F), deep = Color::rgb(0xE0A020);
        // Drawn before the cup, which then covers the inner part of each ring and leaves only the
        // outer part as a handle.
        t->stroke(eng::Shape::circle({56, 92}, 30), 12, deep);  // the handles
        t->stroke(eng::Shape::circle({200, 92}, 30), 12, deep);
        t->fillGradient(eng::Shape::polygon(
                            {{52, 44}, {204, 44}, {190, 120}, {150, 158}, {106, 158}, {66, 120}}),
                        Color::rgb(0xFFF1A8), gold);
        // Stem, foot and base overlap by two pixels where they meet, as do cup and stem: the cup
        // ends at 158 and the stem starts at 156.
        t->rect({114, 156, 28, 36}, deep);
        t->roundedRect({76, 190, 104, 22}, 6, gold);
        t->roundedRect({60, 210, 136, 28}, 8, Color::rgb(0x6D4C41));
        t->ellipse({100, 80}, {14, 26}, Color::rgb(0xFFFFFF, 0.45f));
        t->outline(6, kInk);
        return t;
    });
}

SetColours setColours(int set) {
    static constexpr std::array<SetColours, 5> kColours = {{
        {Color::rgb(0x3E8FCF), Color::rgb(0x1F4E78), Color::rgb(0x9BD3FF)},  // dojo: sky blue
        {Color::rgb(0x3F9B4B), Color::rgb(0x1F5228), Color::rgb(0xB6E39A)},  // forest: leaf green
        {Color::rgb(0xC9633F), Color::rgb(0x6A2E1E), Color::rgb(0xFFC08A)},  // dusk: sunset orange
        {Color::rgb(0x4B5BB8), Color::rgb(0x1E2558), Color::rgb(0xB8C4FF)},  // night: moon indigo
        {Color::rgb(0xB8322A), Color::rgb(0x5A1410), Color::rgb(0xFF9A5A)},  // volcano: lava red
    }};
    // Sets count from 1 and the array from 0. Numbers outside 1 to 5 take the nearest end, so the
    // index stays in range: 0 gives the first colours, 3 the third and 9 the fifth.
    int k = set < 1 ? 0 : set > 5 ? 4 : set - 1;
    return kColours[size_t(k)];
}

}  // namespace content::selectart
