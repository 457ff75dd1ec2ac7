// In every scene with two fighters each carries its mark above its head.
#include <gtest/gtest.h>

#include <set>
#include "SceneFixture.hpp"

#include "content/scenes/SideLabels.hpp"
#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

// Looks the marks up by object name, both as laid out on the canvas and as plain text, so that the
// tests can compare them with the fighters in the world.
class SideLabels : public test::GameScene {
  protected:
    SideLabels() : GameScene(2) {}

    // The label's rect as drawn in a window of `viewport` pixels, or nothing when not drawn.
    std::optional<eng::Rect> drawnRect(std::string_view name, eng::Vec2 viewport) const {
        // The layout is worked out afresh for the given viewport, so one moment of the scene can
        // be measured in several window sizes without running another frame.
        for (const eng::UINode& n : eng::layoutUI(world, viewport))
            if (n.object->name() == name && n.object->activeInHierarchy()) return n.rect;
        return std::nullopt;
    }
    // An object that is missing gives an empty string, but one that is found must carry a Text,
    // since the component is used unchecked.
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
    // LVL_1 counts as a two-fighter scene only with the stored flag at 1; with 0 it has no marks,
    // as the next test checks.
    const Case cases[] = {{"2PMode", 0}, {"2PModeZombie", 0}, {"Multiplayer", 0}, {"LVL_1", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Written for every case, zeros included, and before the load, so that the scene starts
        // with the flag its row names.
        store->setInt(hf::keys::k2PMode, c.twoPlayerCampaign);
        world.loadSceneNow(c.scene);
        seconds(1);
        for (eng::Vec2 viewport : {eng::Vec2{1280, 720}, eng::Vec2{360, 640}}) {
            for (int side = 1; side <= 2; ++side) {
                std::string label = "SideLabelP" + std::to_string(side);
                const eng::GameObject* head = world.find(side == 1 ? "P1Head" : "P2Head");
                ASSERT_NE(head, nullptr);
                // The online duel's marks are names: the test below.
                if (std::string_view(c.scene) != "Multiplayer") {
                    EXPECT_EQ(labelText(label), "P" + std::to_string(side));
                }
                // An absent or hidden label ends the test here, before its rect is read.
                auto rect = drawnRect(label, viewport);
                ASSERT_TRUE(rect.has_value()) << label;
                const eng::Camera* camera = eng::Camera::main(world);
                eng::Vec2 at = camera->worldToScreen(head->position(), viewport);
                float unit = camera->pixelsPerUnit(viewport);
                EXPECT_NEAR(rect->x + rect->w / 2, at.x, 1) << label << " centred over its head";
                // Screen y grows downwards, so y + h is the label's lower edge. With the head at y
                // 300 and 60 pixels to a unit, that edge must lie between 240 and 270: half a unit
                // to a whole one above the head's position.
                EXPECT_LT(rect->y + rect->h, at.y - 0.5f * unit) << label << " above the head";
                EXPECT_GT(rect->y + rect->h, at.y - 1.0f * unit) << label << " just above it";
            }
        }
    }
}

TEST_F(SideLabels, OnlyScenesWithTwoFightersHaveThem) {
    store->setInt(hf::keys::k2PMode, 0);
    world.loadSceneNow("LVL_1");
    frames(2);
    EXPECT_EQ(world.find("SideLabelP1"), nullptr) << "one fighter against the computer's";
}

// Whichever side the draw gives the player, the fighter on a side, the bar on that side, the
// name under the bar and the mark over the fighter's head all tell of one fighter, in one colour:
// the player's green, the opponent's red.
TEST_F(SideLabels, InTheOnlineDuelASidesFighterBarNameAndMarkTellOfOneFighter) {
    store->setString(hf::keys::kMyName, "Zoya");
    std::set<int> drawn;
    // Tries seeds until both sides have come up. The set ignores repeats, so a run of equal draws
    // just moves on to the next seed, up to 16.
    for (uint64_t seed = 1; seed <= 16 && drawn.size() < 2; ++seed) {
        // Seeded before the load, so that the draws made while the scene is set up follow from
        // this seed.
        eng::Random::seed(seed);
        world.loadSceneNow("Multiplayer");
        frames(2);
        // Counts from zero: 0 puts the player on side 1 and 1 on side 2, which is how the object
        // names below are built.
        const int player = hf::match().online.PlayerCount;
        drawn.insert(player);
        SCOPED_TRACE("the player holds side " + std::to_string(player + 1));
        const char* playerSide = player == 0 ? "1" : "2";
        const char* rivalSide = player == 0 ? "2" : "1";
        auto at = [this](std::string name) {
            return drawnRect(name, {1280, 720}).value_or(eng::Rect{}).x;
        };
        const float playerX = world.find(std::string("P") + playerSide + "Head")->position().x;
        const float rivalX = world.find(std::string("P") + rivalSide + "Head")->position().x;
        const bool playerOnLeft = playerX < rivalX;
        EXPECT_EQ(playerOnLeft, player == 0);
        // Compares two truth values, so it holds for either draw: with the player on the right,
        // the player's bar must not be the one further left.
        EXPECT_EQ(at(std::string("P") + playerSide + "HealthBar") <
                      at(std::string("P") + rivalSide + "HealthBar"),
                  playerOnLeft)
            << "the player's bar is on the player's side";
        // The opponent's name is not fixed by the test, so it is read from under the bar, required
        // not to be empty, and then expected again over the head.
        const std::string rivalName = labelText(std::string("Name") + rivalSide);
        EXPECT_EQ(labelText(std::string("Name") + playerSide), "Zoya");
        EXPECT_FALSE(rivalName.empty());
        EXPECT_EQ(labelText(std::string("SideLabelP") + playerSide), "Zoya");
        EXPECT_EQ(labelText(std::string("SideLabelP") + rivalSide), rivalName);
        auto colour = [this](std::string name) {
            return world.find(name)->getComponent<eng::Text>()->color;
        };
        auto fill = [this](std::string bar) {
            return world.find(bar)->findChild("Fill")->getComponent<eng::Image>()->color;
        };
        // The colours are indexed by role, not by side: 0 is the player's and 1 the opponent's,
        // whichever side each holds.
        EXPECT_EQ(colour(std::string("SideLabelP") + playerSide), kSideMarkColour[0]);
        EXPECT_EQ(colour(std::string("SideLabelP") + rivalSide), kSideMarkColour[1]);
        EXPECT_GT(fill(std::string("P") + playerSide + "HealthBar").g, 0.6f) << "green";
        EXPECT_GT(fill(std::string("P") + rivalSide + "HealthBar").r, 0.6f) << "red";
        // Red alone would let yellow pass, which is high in both channels, so the opponent's bar
        // must also be low in green.
        EXPECT_LT(fill(std::string("P") + rivalSide + "HealthBar").g, 0.4f) << "red";
    }
    // Had all 16 seeds drawn the same side, the checks above would have covered only half the
    // cases; this makes that a failure.
    EXPECT_EQ(drawn.size(), 2u) << "both draws met";
}

}  // namespace
}  // namespace content
