// Every page of the hub in every language, set as the renderer sets it on a landscape screen, a
// large one and an upright phone: no text is shrunk so far that it stops being readable beside
// its neighbours, no text lies over a control it does not belong to, and no control's label
// runs into the control's own icon. The texts are measured
// with the game's own fonts, exactly as they are drawn, so a long translation fails here first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "HubFixture.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/Translations.hpp"
#include "game/state/StoreKeys.hpp"

namespace content::test {
namespace {

constexpr eng::Vec2 kScreens[] = {{1280, 720}, {1920, 1080}, {360, 640}};
// Shrinking to fit may take a text down to this share of the size its layout asks for, or to
// this size (reference pixels, so scaled with the screen) where that is smaller: a big label may
// give up some size, but below both a text reads as a footnote beside its neighbours.
constexpr float kSmallestShare = 0.75f;
constexpr float kReadable = 20;

std::string describe(eng::Rect r) {
    auto n = [](float v) { return std::to_string(int(std::lround(v))); };
    return n(r.x) + "," + n(r.y) + " " + n(r.w) + "x" + n(r.h);
}

struct Control {
    const eng::GameObject* object;
    eng::Rect rect;
    const eng::GameObject* page;
};

// The glyphs' own bounds inside the lines' box: a line box keeps room for accents and tails
// that most words do not have.
eng::Rect glyphBounds(const eng::TextPlacement& placed) {
    const eng::Texture& image = *placed.image->fill;
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.data()[(size_t(y) * size_t(image.width()) + size_t(x)) * 4 + 3] > 64) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return {placed.ink.x, placed.ink.y, 0, 0};
    return {placed.ink.x + float(left), placed.ink.y + float(top), float(right - left + 1),
            float(bottom - top + 1)};
}

bool within(const eng::GameObject& object, const eng::GameObject& ancestor) {
    for (const eng::GameObject* o = &object; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

class HubTextLayout : public Hub {
  protected:
    eng::TextRenderer fonts;

    void expectReadableAndClear(const std::string& where, eng::Vec2 screen) {
        const std::vector<eng::UINode> nodes = eng::layoutUI(world, screen);
        std::vector<Control> controls, pictures;
        for (const eng::UINode& n : nodes) {
            if (auto* b = n.object->getComponent<eng::Button>(); b && b->enabled())
                controls.push_back({n.object, n.rect, pageOf(*n.object)});
            if (auto* i = n.object->getComponent<eng::Image>(); i && i->enabled() && i->texture)
                pictures.push_back({n.object, n.rect, pageOf(*n.object)});
        }
        for (const eng::UINode& n : nodes) {
            auto* t = n.object->getComponent<eng::Text>();
            if (!t || t->text.empty() || !t->enabled()) continue;
            const eng::TextPlacement placed =
                t->place(fonts, {n.rect, n.scale, eng::Color::white(), n.smallestTextPx});
            if (!placed.image) continue;
            const std::string what = where + ": " + uiPath(*n.object) + " \"" + t->text + "\"";
            const float asked = std::max(t->fontSize * n.scale, n.smallestTextPx);
            const float readable =
                std::max(n.smallestTextPx, std::min(kSmallestShare * asked, kReadable * n.scale));
            EXPECT_GE(float(placed.style.pixelSize) + 0.5f, readable)
                << what << " shrunk to " << placed.style.pixelSize << " px of " << asked;
            const eng::GameObject* page = pageOf(*n.object);
            // A control's own label keeps clear of the control's icon (a price of its coin).
            for (const Control& c : controls) {
                if (!within(*n.object, *c.object)) continue;
                for (const Control& icon : pictures) {
                    if (!within(*icon.object, *c.object) || within(*n.object, *icon.object) ||
                        !overlaps(placed.ink, icon.rect))
                        continue;
                    EXPECT_FALSE(overlaps(glyphBounds(placed), icon.rect))
                        << what << " touches " << uiPath(*icon.object);
                }
            }
            for (const Control& c : controls) {
                if (c.page != page || within(*n.object, *c.object)) continue;
                if (!overlaps(placed.ink, c.rect)) continue;
                const eng::Rect glyphs = glyphBounds(placed);
                EXPECT_FALSE(overlaps(glyphs, c.rect))
                    << what << " (" << describe(glyphs) << ") lies over " << uiPath(*c.object)
                    << " (" << describe(c.rect) << ")";
            }
        }
    }
};

// Each page is opened once per language and measured on every screen: the layout is chosen
// when it is measured, so nothing needs opening twice.
TEST_F(HubTextLayout, EveryTextOfEveryPageIsReadableAndClearOfTheControlsInEveryLanguage) {
    for (int language = 0; language < hf::kLanguageCount; ++language) {
        store->setInt(hf::keys::kLanguage, language);
        const std::string code(hf::kLanguageCodes[size_t(language)]);
        // The start-up's screens first: the splash asks its question after its title page.
        for (auto [scene, frameCount] : {std::pair{"Splash", 240}, {"GDPR", 2}}) {
            world.loadSceneNow(scene);
            frames(frameCount);
            for (eng::Vec2 screen : kScreens) expectReadableAndClear(code + " " + scene, screen);
        }
        for (const auto& presses : kHubPages) {
            const std::string where = code + " " + pageName(presses);
            ASSERT_TRUE(openPage(presses)) << where;
            for (eng::Vec2 screen : kScreens)
                expectReadableAndClear(where + " at " + std::to_string(int(screen.x)) + "x" +
                                           std::to_string(int(screen.y)),
                                       screen);
        }
    }
}

}  // namespace
}  // namespace content::test
