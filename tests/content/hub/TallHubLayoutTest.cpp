// The hub and the start-up screens on an upright phone's window, 360x640, with each page opened
// as a player opens it: no button leaves the screen, and no two buttons of one page cover each
// other, so every tap lands where the player aims.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "HubFixture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UIAutomation.hpp"
#include "game/state/StoreKeys.hpp"

namespace content::test {
namespace {

constexpr eng::Vec2 kPhone{360, 640};

struct Placed {
    const eng::GameObject* object;
    eng::Rect rect;
    const eng::GameObject* page;  // the canvas's child it belongs to
};

class TallHub : public Hub {
  protected:
    std::vector<Placed> shownButtons() {
        std::vector<Placed> out;
        for (const eng::UINode& n : eng::layoutUI(world, kPhone)) {
            auto* button = n.object->getComponent<eng::Button>();
            if (!button || !button->enabled()) continue;
            out.push_back({n.object, n.rect, pageOf(*n.object)});
        }
        return out;
    }

    void expectTappable(const std::string& where) {
        std::vector<Placed> placed = shownButtons();
        ASSERT_FALSE(placed.empty()) << where;
        for (size_t i = 0; i < placed.size(); ++i) {
            const Placed& a = placed[i];
            EXPECT_TRUE(a.rect.x >= 0 && a.rect.y >= 0 && a.rect.right() <= kPhone.x &&
                        a.rect.bottom() <= kPhone.y)
                << where << ": " << uiPath(*a.object) << " leaves the screen";
            for (size_t j = i + 1; j < placed.size(); ++j) {
                const Placed& b = placed[j];
                if (a.page != b.page) continue;
                EXPECT_FALSE(overlaps(a.rect, b.rect))
                    << where << ": " << uiPath(*a.object) << " and " << uiPath(*b.object)
                    << " overlap";
            }
        }
    }
};

TEST_F(TallHub, EveryButtonOfEveryPageIsOnScreenAndClearOfTheOthers) {
    store->setInt(hf::keys::kLanguage, 1);
    // The splash asks its question once its title page has been shown.
    for (auto [scene, frameCount] : {std::pair{"Splash", 240}, {"GDPR", 2}, {"TaveloDemo", 2}}) {
        world.loadSceneNow(scene);
        frames(frameCount);
        expectTappable(scene);
    }
    for (const auto& presses : kHubPages) {
        ASSERT_TRUE(openPage(presses)) << pageName(presses);
        expectTappable(pageName(presses));
    }
}

}  // namespace
}  // namespace content::test
