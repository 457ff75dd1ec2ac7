#include "content/arena/Arena.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/PaintCache.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "game/arena/ArenaBounds.hpp"
#include "game/frontend/BGImage.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

using eng::Color;
using eng::Vec2;

// A backdrop theme: sky, far and near silhouettes, floor colours. Content, not behaviour. The
// campaign gives each set of levels one of these as its world.
enum class Skyline { Hills, City, Volcano, Dunes, Peaks };

struct Theme {
    const char* name;
    Color skyTop, skyBottom, far, near, floorTop, floorBody, sun;
    Skyline skyline;
    bool stars;
    Color glow;  // lava and embers; unused where nothing burns
};

constexpr Color kNoGlow{0, 0, 0, 0};

constexpr std::array<Theme, kBackgroundCount> kThemes = {{
    {"dusk", Color::rgb(0x2B2D6E), Color::rgb(0xF08A5D), Color::rgb(0x6A3E7C), Color::rgb(0x3B2352),
     Color::rgb(0xC9A66B), Color::rgb(0x7A5533), Color::rgb(0xFFD56B), Skyline::City, false,
     kNoGlow},
    {"dojo", Color::rgb(0x8FC6E8), Color::rgb(0xE8F1F2), Color::rgb(0x9BB7A4), Color::rgb(0x5E7F68),
     Color::rgb(0xD9B26F), Color::rgb(0x8C5E34), Color::rgb(0xFFF6D5), Skyline::Hills, false,
     kNoGlow},
    {"forest", Color::rgb(0x3E8E7E), Color::rgb(0xC8E6A0), Color::rgb(0x4F7942),
     Color::rgb(0x2E4A2A), Color::rgb(0x7CB342), Color::rgb(0x4E3B22), Color::rgb(0xFFF3B0),
     Skyline::Hills, false, kNoGlow},
    {"night", Color::rgb(0x0B1026), Color::rgb(0x2A3A6B), Color::rgb(0x233259),
     Color::rgb(0x141C36), Color::rgb(0x5C6B8A), Color::rgb(0x2C3448), Color::rgb(0xE8ECF5),
     Skyline::City, true, kNoGlow},
    {"volcano", Color::rgb(0x1E0A1A), Color::rgb(0xD9542B), Color::rgb(0x47182A),
     Color::rgb(0x1F0C16), Color::rgb(0x6B4A44), Color::rgb(0x2E1E22), Color::rgb(0xFF7A3D),
     Skyline::Volcano, false, Color::rgb(0xFF8F2E)},
    {"desert", Color::rgb(0xF2994A), Color::rgb(0xFFE3A3), Color::rgb(0xE0A15B),
     Color::rgb(0xC47A3A), Color::rgb(0xE8C37E), Color::rgb(0x9C6A36), Color::rgb(0xFFF4C2),
     Skyline::Dunes, false, kNoGlow},
    {"snow", Color::rgb(0x6FA8DC), Color::rgb(0xEAF4FB), Color::rgb(0xA9C4DE), Color::rgb(0xE3EEF7),
     Color::rgb(0xF4F8FB), Color::rgb(0x8AA1B8), Color::rgb(0xFFFFFF), Skyline::Peaks, false,
     kNoGlow},
    {"beach", Color::rgb(0x3DB4F2), Color::rgb(0xC9F1FF), Color::rgb(0x2A9D8F),
     Color::rgb(0x1F7A6E), Color::rgb(0xF6E1A8), Color::rgb(0xC9A86A), Color::rgb(0xFFF8D6),
     Skyline::Dunes, false, kNoGlow},
}};

// A row of hills or roofs along the bottom of the picture, seeded by the theme so it is stable.
std::vector<Vec2> skyline(int width, int height, float baseY, float amplitude, int bumps,
                          unsigned seed, bool boxy) {
    std::vector<Vec2> pts{{0, float(height)}};
    unsigned s = seed;
    auto next = [&s] {
        s = s * 1103515245u + 12345u;
        return float((s >> 8) & 0xFFFF) / 65535.0f;
    };
    float step = float(width) / float(bumps);
    for (int i = 0; i <= bumps; ++i) {
        float x = float(i) * step;
        float y = baseY - amplitude * next();
        if (boxy) {
            pts.push_back({x, y});
            pts.push_back({x + step, y});
        } else {
            pts.push_back({x, y});
        }
    }
    pts.push_back({float(width), float(height)});
    return pts;
}

int themeIndex(int index) {
    return ((index % kBackgroundCount) + kBackgroundCount) % kBackgroundCount;
}

// A cone with a glowing crater and lava running down its flanks, smoke above, and embers drifting
// over the whole sky; painted in the 512-wide layout scaled by `k`.
void paintVolcano(eng::Texture& tex, const Theme& t, float k) {
    const float w = float(tex.width()), h = float(tex.height());
    for (int n = 0; n < 5; ++n)  // smoke, thinning as it rises
        tex.circle({(300 + 14 * float(n)) * k, (110 - 22 * float(n)) * k}, (24 + 7 * float(n)) * k,
                   Color::rgb(0x3A2A30, 0.55f - 0.08f * float(n)));
    tex.polygon({{150 * k, h}, {262 * k, 132 * k}, {318 * k, 132 * k}, {470 * k, h}}, t.far);
    tex.ellipse({290 * k, 134 * k}, {30 * k, 7 * k}, t.glow);
    tex.ellipse({290 * k, 132 * k}, {44 * k, 14 * k}, t.glow.withAlpha(0.3f));
    for (auto [x0, x1] : {std::pair{272.0f, 236.0f}, {300.0f, 330.0f}, {286.0f, 300.0f}})
        tex.line({x0 * k, 138 * k}, {x1 * k, 250 * k}, 3.5f * k, t.glow.withAlpha(0.85f));
    tex.polygon({{0, h}, {0, 210 * k}, {70 * k, 170 * k}, {120 * k, 205 * k}, {160 * k, h}}, t.far);
    for (int n = 0; n < 36; ++n)
        tex.circle({float((n * 83 * 2) % int(w)), float((n * 47 * 2 + 40) % int(h * 0.7f))},
                   1.6f + float(n % 3), t.glow.withAlpha(0.55f + 0.1f * float(n % 4)));
}

// Mountains with snow on their peaks: a cap a quarter of the way down each slope.
void paintPeaks(eng::Texture& tex, const Theme& t, int w, int h, float k, unsigned seed) {
    std::vector<Vec2> ridge = skyline(w, h, 210 * k, 110 * k, 5, seed, false);
    tex.polygon(ridge, t.far);
    for (size_t n = 2; n + 2 < ridge.size(); ++n) {
        Vec2 top = ridge[n], left = ridge[n - 1], right = ridge[n + 1];
        if (top.y > left.y || top.y > right.y) continue;  // a dip, not a peak
        tex.polygon({top, top + (left - top) * 0.25f, top + (right - top) * 0.25f},
                    Color::white().withAlpha(0.9f));
    }
}

namespace {

eng::TexturePtr paintBackdrop(int i) {
    const Theme& t = kThemes[size_t(i)];
    // Painted at 1024x576: the framing camera zooms in far enough for a smaller picture to blur.
    const int w = 1024, h = 576;
    const float k = 2;
    auto tex = eng::Texture::make(std::string("backdrop-") + t.name, w, h);
    tex->verticalGradient(t.skyTop, t.skyBottom);
    tex->circle({380 * k, 90 * k}, 34 * k, t.sun.withAlpha(0.9f));
    tex->circle({380 * k, 90 * k}, 48 * k, t.sun.withAlpha(0.25f));
    if (t.stars)
        for (int n = 0; n < 40; ++n)
            tex->circle({float((n * 97 * 2) % w), float((n * 53 * 2) % 300)}, 2.4f,
                        Color::white().withAlpha(0.8f));
    bool city = t.skyline == Skyline::City;
    if (t.skyline == Skyline::Volcano)
        paintVolcano(*tex, t, k);
    else if (t.skyline == Skyline::Peaks)
        paintPeaks(*tex, t, w, h, k, 7u + unsigned(i));
    else if (t.skyline == Skyline::Dunes)
        tex->polygon(skyline(w, h, 215 * k, 30 * k, 4, 7u + unsigned(i), false), t.far);
    else
        tex->polygon(skyline(w, h, 200 * k, 60 * k, city ? 14 : 7, 7u + unsigned(i), city), t.far);
    tex->polygon(skyline(w, h, 245 * k, 40 * k, city ? 9 : 5, 99u + unsigned(i), false), t.near);
    return tex;
}

eng::TexturePtr paintFloorTile(int i) {
    const Theme& t = kThemes[size_t(i)];
    auto tex = eng::Texture::make(std::string("floor-") + t.name, 256, 32);
    tex->fill(t.floorBody);
    tex->rect({0, 0, 256, 7}, t.floorTop);
    tex->rect({0, 7, 256, 2}, Color::rgb(0x1B1B24, 0.5f));
    for (int k = 0; k < 8; ++k)
        tex->rect({float(k * 32 + 14), 14, 3, 12}, Color::rgb(0x000000, 0.15f));
    if (t.glow.a > 0)  // cracks with the heat showing through
        for (int k = 0; k < 5; ++k)
            tex->line({float(k * 52 + 6), 12}, {float(k * 52 + 30), 26}, 2.5f, t.glow);
    return tex;
}

}  // namespace

eng::TexturePtr backdrop(int index) {
    return eng::paintCache().get("Arena/backdrop", themeIndex(index), paintBackdrop);
}

eng::TexturePtr floorTile(int index) {
    return eng::paintCache().get("Arena/floor", themeIndex(index), paintFloorTile);
}

eng::GameObject& solid(eng::World& w, eng::GameObject& parent, const char* name, Vec2 at, Vec2 size,
                       eng::TexturePtr tex, int order) {
    eng::GameObject& o = w.create(name, &parent);
    o.setPosition(at);
    if (tex) o.addComponent<eng::SpriteRenderer>(std::move(tex), size).sortingOrder = order;
    o.addComponent<eng::Collider>(eng::ColliderDef::box(size));
    return o;
}

// The player's choice of backdrop, put on by BGImage when the scene starts; the pictures not
// chosen are never painted.
void followTheChoice(eng::GameObject& arena, const std::vector<eng::SpriteRenderer*>& backdrops,
                     eng::GameObject& floor) {
    auto& choice = arena.addComponent<hf::BGImage>();
    choice.Mi = backdrops.front();
    for (size_t k = 1; k < backdrops.size(); ++k) choice.copies.emplace_back(backdrops[k]);
    choice.floor = floor.getComponent<eng::SpriteRenderer>();
    choice.BGs.resize(kBackgroundCount);
    choice.floors.resize(kBackgroundCount);
    choice.paint = [](size_t i) { return backdrop(int(i)); };
    choice.paintFloor = [](size_t i) { return floorTile(int(i)); };
}

}  // namespace

eng::TexturePtr arenaBackdrop(int index) {
    return backdrop(index);
}

eng::TexturePtr arenaFloor(int index) {
    return floorTile(index);
}

std::string arenaNameId(int index) {
    return std::string("arena.") + kThemes[size_t(themeIndex(index))].name;
}

eng::GameObject& buildArena(eng::World& w, const ArenaDef& def) {
    // Box2D's time-of-impact pass stops a landing limb while the rest of the ragdoll finishes its
    // step, which pulls hinges apart (0.06 units in a bot duel, 0.02 without it). Fighters never
    // move fast enough to tunnel through the arena's thick walls and floor.
    w.physics().setContinuousPhysics(false);
    // Hits shove limbs hard; more position passes keep the hinges closed (worst gap in a bot
    // duel 0.15 units with 3, 0.03 with 8).
    w.physics().setIterations(8, 8);
    eng::GameObject& arena = w.create("Arena");
    const float halfW = def.width / 2, thick = 2;
    // Wide enough for the widest screens and the camera's zoom-out; a hall wider than that gets
    // copies side by side (mirrored in turn, so the seams match) rather than a stretched sky.
    const float bgHeight = def.height + 8, bgWidth = bgHeight * 16 / 9 * 1.4f;
    const int copies = std::max(1, int(std::ceil((def.width + 2 * thick + 20) / bgWidth)));
    // The player's choice is painted from the start (BGImage puts it on again when the scene
    // starts, and a stored index beyond the list shows the first picture); an arena with a
    // backdrop of its own keeps it.
    const bool chosen = def.background == kPlayersBackground && !def.backdrop;
    int theme = def.background == kPlayersBackground ? 0 : def.background;
    if (chosen) {
        const eng::ProgressStore* store = w.store();
        const int stored = store ? store->getInt(hf::keys::kBGIMG) : 0;
        theme = stored >= 0 && stored < kBackgroundCount ? stored : 0;
    }
    std::vector<eng::SpriteRenderer*> backdrops;
    for (int k = 0; k < copies; ++k) {
        eng::GameObject& bg = w.create("Background", &arena);
        bg.setPosition({(float(k) - float(copies - 1) / 2) * bgWidth, def.height / 2 - 0.5f});
        if (k % 2 == 1) bg.setLocalScale({-1, 1});
        auto& sprite = bg.addComponent<eng::SpriteRenderer>(
            def.backdrop ? def.backdrop : backdrop(theme), Vec2{bgWidth, bgHeight});
        sprite.sortingOrder = -100;
        backdrops.push_back(&sprite);
    }
    eng::GameObject& floor =
        solid(w, arena, "Floor", {0, -thick / 2}, {def.width + 2 * thick + 20, thick},
              def.floor ? def.floor : floorTile(theme), -10);
    if (chosen) followTheChoice(arena, backdrops, floor);
    solid(w, arena, "WallLeft", {-halfW - thick / 2, def.height / 2},
          {thick, def.height + 2 * thick}, nullptr, 0);
    solid(w, arena, "WallRight", {halfW + thick / 2, def.height / 2},
          {thick, def.height + 2 * thick}, nullptr, 0);
    solid(w, arena, "Ceiling", {0, def.height + thick / 2}, {def.width + 2 * thick, thick}, nullptr,
          0);
    // Shots that leave the box by more than this are gone for good.
    constexpr float kBoundsMargin = 3;
    auto& bounds = arena.addComponent<hf::ArenaBounds>();
    bounds.min = {-halfW - thick - kBoundsMargin, -thick - kBoundsMargin};
    bounds.max = {halfW + thick + kBoundsMargin, def.height + thick + kBoundsMargin};
    return arena;
}

}  // namespace content
