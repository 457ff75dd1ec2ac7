/*
 * Draws the hit pictures and the blood over a real arena with two fighters and checks the result
 * by reading pixels back. The fixture attaches a headless renderer to the world before it loads
 * the scene, so running frames also draws them. The test records the colours at four spots, spawns
 * the effects there, expects a clear change a few frames later, and expects the old colours again
 * once the effects have run out. Object counts at the end confirm that the effects are gone from
 * the world and not merely invisible.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "CombatFixture.hpp"
#include "content/arena/Arena.hpp"
#include "content/effects/HealthBars.hpp"
#include "content/fighters/Fighters.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/combat/AIHealthIMG.hpp"
#include "game/combat/EnemyHealth.hpp"

namespace hf::test {
namespace {

struct Rgb {
    int r, g, b;
    // Sum of the three channel differences, from 0 for equal colours to 765 for black against
    // white. The limits of 60 and 40 in the test are on this scale.
    int distance(Rgb o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

// The hit pictures and the blood as a player sees them: over the arena and two fighters, drawn
// by the headless renderer. The picture is kept in the test's temporary folder for a look.
class HitEffectsOnScreen : public CombatWorld {
  protected:
    std::unique_ptr<eng::Renderer> renderer;

    void SetUp() override {
        CombatWorld::SetUp();
        renderer = eng::Renderer::headless(1280, 720);
        ASSERT_TRUE(renderer);
        eng::installUISystem(world, *renderer);
        renderer->attach(world);
        loadScene("LVL_1", [](eng::World& w) {
            content::buildArena(w, {.background = 0});
            // loadScene creates the camera before it calls this builder, so the lookup finds it. A
            // half-height of 2.2 around y = 1.6 shows y from -0.6 to 3.8, which holds all the
            // sampled spots.
            eng::GameObject* camera = w.find("Main Camera");
            camera->setPosition({0, 1.6f});
            camera->getComponent<eng::Camera>()->orthographicSize = 2.2f;
            content::buildFighter(w, {.skin = 0, .position = {-1.1f, 1}});
            content::FighterRig enemy = content::buildFighter(w, {.skin = 3,
                                                                  .name = "Enemy",
                                                                  .headTag = "AIBody",
                                                                  .bodyTag = "AIBody",
                                                                  .position = {1.1f, 1},
                                                                  .faceLeft = true,
                                                                  .playerScripts = false});
            enemy.root->addComponent<EnemyHealth>();
            content::buildEnemyHealthBar(w, *enemy.root, enemy[content::Limb::Head]);
        });
    }
    // Reads from the picture drawn last, so a frame must have been rendered since the change of
    // interest. The final 4 is the row pitch in bytes: one ARGB pixel.
    Rgb pixelAt(eng::Vec2 worldPoint) {
        const eng::Camera* camera = eng::Camera::main(world);
        eng::Vec2 p = camera->worldToScreen(worldPoint, renderer->outputSize());
        Uint32 v = 0;
        SDL_Rect rect{int(p.x), int(p.y), 1, 1};
        SDL_RenderReadPixels(renderer->sdl(), &rect, SDL_PIXELFORMAT_ARGB8888, &v, 4);
        return {int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF)};
    }
};

TEST_F(HitEffectsOnScreen, PicturesAndBloodShowOverTheFightAndClearAway) {
    using namespace content::effects;
    const eng::Vec2 spots[] = {{-1.6f, 2.7f}, {0.0f, 2.95f}, {1.6f, 2.7f}, {0.0f, 1.0f}};
    const std::string_view pictures[] = {kHeadKick, kHandKick, kBodyKick, kLegKick};
    // One drawn frame is needed before the reference colours can be read.
    frames(1);
    Rgb before[4];
    for (int k = 0; k < 4; ++k) before[k] = pixelAt(spots[k]);

    for (int k = 0; k < 4; ++k) world.instantiate(pictures[k], spots[k]);
    world.instantiate(kBlood, {0.35f, 1.9f});
    world.instantiate(kBlood, {-0.6f, 0.5f});
    frames(4);  // the splashes have opened, the pictures have risen a little
    renderer->saveScreenshot(::testing::TempDir() + "hit-effects.png");
    for (int k = 0; k < 4; ++k)
        EXPECT_GT(pixelAt(spots[k] + eng::Vec2{0, 0.4f}).distance(before[k]), 60)
            << "picture " << k << " covers the fight";

    world.setDrawer({});  // software drawing is slow, and only the end matters
    frames(80);           // faded and gone, and the blood's 1.3 seconds are over
    // The frames just run had no drawer, so the final state has to be rendered once by hand before
    // pixelAt can see it.
    renderer->render(world);
    for (int k = 0; k < 4; ++k)
        EXPECT_LT(pixelAt(spots[k]).distance(before[k]), 40) << "picture " << k << " cleared";
    EXPECT_EQ(hitPictures(), 0);
    EXPECT_EQ(clones(kBlood), 0);
}

}  // namespace
}  // namespace hf::test
