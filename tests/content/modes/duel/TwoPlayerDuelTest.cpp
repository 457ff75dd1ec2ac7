/*
 * Tests the duel of two players on one device: who each control moves, what the scene opens with,
 * and how a fight ends and starts again. Input goes straight into the fixture's input object as
 * key events or virtual axis values, and the results are read from head positions, interface
 * objects and the match state. Skins are stored and the bot is created before the scene loads, so
 * that they are in place when it is built.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "content/fighters/Fighters.hpp"
#include "content/scenes/SceneFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/DuelFighter.hpp"
#include "game/combat/FightBot.hpp"
#include "game/modes/duel/InvUIMenu.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

class TwoPlayerDuel : public test::GameScene {
  protected:
    TwoPlayerDuel() : GameScene(3) {}

    // A side other than 1 means the second player, and the result is dereferenced unchecked, so
    // the duel scene must be loaded first.
    eng::GameObject& head(int side) { return *world.find(side == 1 ? "P1Head" : "P2Head"); }
    void key(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        input.handleEvent(e);
    }
    bool visible(std::string_view name) const {
        const eng::GameObject* o = world.find(name);
        return o && o->activeInHierarchy();
    }
    // How far each head moves sideways in half a second while `hold` runs.
    template <class Hold>
    std::pair<float, float> drift(Hold hold) {
        // Loading anew for every control puts both fighters back at their starting places, so one
        // case cannot shift the next.
        world.loadSceneNow("2PMode");
        seconds(1.5f);  // the fighters settle on the floor
        float x1 = head(1).position().x, x2 = head(2).position().x;
        hold(true);
        seconds(0.5f);
        // Released before returning because the input object outlives the scene load, and a held
        // key would carry into the next case.
        hold(false);
        // The differences are signed: a head going from -3 to -1 gives 2, so a positive value
        // means a move to the right.
        return {head(1).position().x - x1, head(2).position().x - x2};
    }
};

// Each player has a half of the keyboard, and each joystick its own fighter.
TEST_F(TwoPlayerDuel, EachControlMovesItsOwnFighterOnly) {
    struct Case {
        const char* name;
        std::function<void(bool)> hold;
        int moved;  // the side that must move to the right
    };
    const Case cases[] = {
        {"D", [this](bool on) { key(SDL_SCANCODE_D, on); }, 1},
        {"right arrow", [this](bool on) { key(SDL_SCANCODE_RIGHT, on); }, 2},
        {"first joystick",
         [this](bool on) { input.setVirtualAxis("Horizontal", on ? 1.0f : 0.0f); }, 1},
        {"second joystick",
         [this](bool on) { input.setVirtualAxis("Horizontal2", on ? 1.0f : 0.0f); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto [one, two] = drift(c.hold);
        EXPECT_GT(c.moved == 1 ? one : two, 1.0f) << "the held side crosses the arena";
        // The absolute value catches a drift either way, and the 0.3 leaves room for a little sway
        // of a fighter nobody controls.
        EXPECT_LT(std::abs(c.moved == 1 ? two : one), 0.3f) << "the other stays where it was";
    }
}

TEST_F(TwoPlayerDuel, OpensOnTheStartPanelWithBothChosenSkins) {
    // Two different skins, so a swap of the sides would show in the heads and portraits.
    store->setInt(hf::keys::kP1, 4);
    store->setInt(hf::keys::kP2, 0);
    world.loadSceneNow("2PMode");
    frames(1);
    EXPECT_TRUE(visible("PanelToStart"));
    EXPECT_FALSE(visible("PanelWin"));
    EXPECT_FALSE(visible("ImgTimer"));
    EXPECT_EQ(head(1).getComponent<eng::SpriteRenderer>()->texture->name(), "fighter4-head");
    EXPECT_EQ(head(2).getComponent<eng::SpriteRenderer>()->texture->name(), "fighter0-head");
    // Both portraits carry the same name, so they are gathered by component; the checks rely on
    // side one coming first.
    std::vector<eng::Image*> portraits;
    for (auto* image : world.findComponents<eng::Image>())
        if (image->gameObject().name() == "Portrait") portraits.push_back(image);
    ASSERT_EQ(portraits.size(), 2u);
    EXPECT_EQ(portraits[0]->texture, fighterPortrait(4));
    EXPECT_EQ(portraits[1]->texture, fighterPortrait(0));
    EXPECT_EQ(portraits[1]->color, hf::DuelFighter::kRed) << "skin 0 as it fights on side two";
}

TEST_F(TwoPlayerDuel, ABotDuelAgainstAnIdleSecondPlayerEndsWithItsWinnerAndARematchStartsAfresh) {
    eng::GameObject& bot = world.create("Bot");
    bot.setSurviveLoads(true);
    bot.addComponent<hf::FightBot>();
    world.loadSceneNow("2PMode");
    ASSERT_TRUE(eng::clickButton(world, "CloseToStartButton"));
    auto over = [] { return hf::match().p1Health <= 0 || hf::match().p2Health <= 0; };
    // Stops at the first death or after 7200 frames, two minutes at 60 a second; the assertion
    // below tells the two apart.
    for (int i = 0; i < 120 * 60 && !over(); ++i) frame();
    ASSERT_TRUE(over()) << "the bot and the idle fighter trade blows to a death";
    // Side two's health is looked at first, so if both fall in the same frame the expected winner
    // is P1.
    const char* winner = hf::match().p2Health <= 0 ? "P1" : "P2";
    frames(1);
    EXPECT_TRUE(visible("PanelWin"));
    EXPECT_EQ(world.find("P1P2")->getComponent<eng::Text>()->text, winner);
    EXPECT_FLOAT_EQ(world.time().timeScale, hf::InvUIMenu::kResultTimeScale);
    EXPECT_GT(std::stoi(world.find("TimeText")->getComponent<eng::Text>()->text), 0);
    ASSERT_TRUE(eng::clickButton(world, "RestartWinButton"));
    frames(1);
    // The time scale belongs to the world, not the scene, so the rematch has to undo the result
    // screen's value.
    EXPECT_EQ(world.time().timeScale, 1);
    EXPECT_TRUE(visible("PanelToStart"));
    EXPECT_EQ(hf::match().p2Health, 100);
    // The rematch waits at the start panel again instead of running straight on.
    EXPECT_FALSE(hf::match().duel.isStart);
}

}  // namespace
}  // namespace content
