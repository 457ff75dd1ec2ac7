// In every scene with two fighters each carries its mark above its head.
#include <gtest/gtest.h>

#include "SceneFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

// Compares where the labels are laid out on the canvas with where the camera puts the heads, both
// in pixels of the same window.
class SideLabels : public test::GameScene {
  protected:
    SideLabels() : GameScene(2) {}

    // The label's rect as drawn in a window of `viewport` pixels, or nothing when not drawn.
    std::optional<eng::Rect> drawnRect(std::string_view name, eng::Vec2 viewport) const {
        // A node may be laid out while its object is inactive, so both the name and the active
        // state are checked. The first match wins.
        for (const eng::UINode& n : eng::layoutUI(world, viewport))
            if (n.object->name() == name && n.object->activeInHierarchy()) return n.rect;
        return std::nullopt;
    }
    std::string labelText(std::string_view name) const {
        const eng::GameObject* o = world.find(name);
        return o ? o->getComponent<eng::Text>()->text : "";
    }
};

TEST_F(SideLabels, EachFighterOfATwoFighterSceneCarriesItsMarkAboveItsHead) {
    struct Case {
        const char* scene;
        int twoPlayerCampaign;
    };
    // LVL_1 has a second fighter only with the two-player setting at 1, so that case stores it;
    // the setting must be in the store before the scene loads.
    const Case cases[] = {{"2PMode", 0}, {"2PModeZombie", 0}, {"Multiplayer", 0}, {"LVL_1", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        store->setInt(hf::keys::k2PMode, c.twoPlayerCampaign);
        world.loadSceneNow(c.scene);
        seconds(1);
        // One wide and one upright window, as the scale and the place on screen depend on the
        // shape.
        for (eng::Vec2 viewport : {eng::Vec2{1280, 720}, eng::Vec2{360, 640}}) {
            for (int side = 1; side <= 2; ++side) {
                std::string label = "SideLabelP" + std::to_string(side);
                const eng::GameObject* head = world.find(side == 1 ? "P1Head" : "P2Head");
                ASSERT_NE(head, nullptr);
                EXPECT_EQ(labelText(label), "P" + std::to_string(side));
                auto rect = drawnRect(label, viewport);
                ASSERT_TRUE(rect.has_value()) << label;
                const eng::Camera* camera = eng::Camera::main(world);
                eng::Vec2 at = camera->worldToScreen(head->position(), viewport);
                float unit = camera->pixelsPerUnit(viewport);
                EXPECT_NEAR(rect->x + rect->w / 2, at.x, 1) << label << " centred over its head";
                // Screen y grows downwards, so the label's lower edge must have a smaller y than
                // the head. With 40 pixels to a unit and the head at 300, this line and the next
                // one allow an edge between 260 and 280.
                EXPECT_LT(rect->y + rect->h, at.y - 0.5f * unit) << label << " above the head";
                EXPECT_GT(rect->y + rect->h, at.y - 1.0f * unit) << label << " just above it";
            }
        }
    }
}

TEST_F(SideLabels, OnlyScenesWithTwoFightersHaveThemAndTheOnlinePlayersNameReplacesTheMark) {
    // The case list of the other test leaves this setting at 1 for LVL_1; here 0 is stored so that
    // the level has a single fighter.
    store->setInt(hf::keys::k2PMode, 0);
    world.loadSceneNow("LVL_1");
    frames(2);
    EXPECT_EQ(world.find("SideLabelP1"), nullptr) << "one fighter against the computer's";

    store->setString(hf::keys::kMyName, "Zoya");
    world.loadSceneNow("Multiplayer");
    frames(2);
    // Read after the load, since the side is dealt anew there. With side 1, SideLabelP2 shows
    // "Zoya" and SideLabelP1 keeps "P1".
    int side = hf::match().online.PlayerCount;  // drawn when the fighters are made
    EXPECT_EQ(labelText(side == 0 ? "SideLabelP1" : "SideLabelP2"), "Zoya");
    EXPECT_EQ(labelText(side == 0 ? "SideLabelP2" : "SideLabelP1"), side == 0 ? "P2" : "P1");
}

}  // namespace
}  // namespace content
