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

std::string path(const eng::GameObject& o) {
    std::string p = o.name();
    for (const eng::GameObject* a = o.parent(); a && a->parent(); a = a->parent())
        p = a->name() + "/" + p;
    return p;
}

bool overlap(eng::Rect a, eng::Rect b) {
    constexpr float kSlack = 0.5f;  // touching edges are fine
    return a.x + kSlack < b.right() && b.x + kSlack < a.right() && a.y + kSlack < b.bottom() &&
           b.y + kSlack < a.bottom();
}

class TallHub : public Hub {
  protected:
    std::vector<Placed> shownButtons() {
        std::vector<Placed> out;
        for (const eng::UINode& n : eng::layoutUI(world, kPhone)) {
            auto* button = n.object->getComponent<eng::Button>();
            if (!button || !button->enabled()) continue;
            Placed p{n.object, n.rect, nullptr};
            for (const eng::GameObject* o = n.object; o && !p.page; o = o->parent())
                if (o->parent() && o->parent()->getComponent<eng::Canvas>()) p.page = o;
            out.push_back(p);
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
                << where << ": " << path(*a.object) << " leaves the screen";
            for (size_t j = i + 1; j < placed.size(); ++j) {
                const Placed& b = placed[j];
                if (a.page != b.page) continue;
                EXPECT_FALSE(overlap(a.rect, b.rect))
                    << where << ": " << path(*a.object) << " and " << path(*b.object) << " overlap";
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
    // The buttons that open each page from a fresh hub.
    const std::vector<std::vector<const char*>> pages = {
        {},
        {"PlayButton"},
        {"PlayButton", "SoloTile"},
        {"PlayButton", "DuoTile"},
        {"PlayButton", "DuoTile", "StartGameButton"},
        {"PlayButton", "DuoTile", "StartGameButton", "FriendButton"},
        {"PlayButton", "DuoTile", "StartGameButton", "FriendButton", "CodeField"},
        {"PlayButton", "CampaignTile"},
        {"ShopButton"},
        {"ShopButton", "WeaponTab"},
        {"ShopButton", "BoostersTab"},
        {"CoinsButton"},
        {"SettingsButton"},
        {"SettingsButton", "NameField"},
        {"SettingsButton", "ControlsButton"},
        {"ExitButton"},
        {"LanguageButton"},
    };
    for (const auto& clicks : pages) {
        world.loadSceneNow("Menu");
        frames(2);
        std::string where = "Menu";
        for (const char* name : clicks) {
            where += std::string(" > ") + name;
            std::string why;
            ASSERT_TRUE(eng::clickButton(world, name, &why)) << where << ": " << why;
            frames(2);
        }
        expectTappable(where);
    }
}

}  // namespace
}  // namespace content::test
