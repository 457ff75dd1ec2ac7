/*
 * Builds the computer-controlled fighters and checks their parts, their death and their painted
 * limbs. The template tests share a fixture that registers enemies and effects in a world and adds
 * a camera carrying the effect names, which must exist before an enemy is instantiated. The look
 * tests compare limb textures pixel by pixel with those of the player skins and between clean and
 * bruised versions. The last test draws all three kinds in one frame, reads the pixels back and
 * saves the picture.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "content/effects/Effects.hpp"
#include "content/enemies/Enemies.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/combat/AI.hpp"
#include "game/combat/AIHealthIMG.hpp"
#include "game/combat/DamagedImg.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/combat/SmoothCamera.hpp"
#include "game/combat/move.hpp"
#include "game/state/Names.hpp"
#include "game/state/SharedFlags.hpp"
#include "support/ImageCompare.hpp"

namespace content {
namespace {

namespace names = hf::names;
namespace tags = hf::tags;

struct TemplateCase {
    std::string name;
    float speed;
};

// One entry for each fighter skin, all at the same speed, then the zombie and the raider with
// their own speeds.
std::vector<TemplateCase> enemyTemplates() {
    std::vector<TemplateCase> cases;
    for (int skin = 0; skin < kFighterSkinCount; ++skin)
        cases.push_back({enemyTemplateName(skin), kOpponentSpeed});
    cases.push_back({std::string(kZombieTemplate), kZombieSpeed});
    cases.push_back({std::string(kRaiderTemplate), kRaiderSpeed});
    return cases;
}

// Each true flag adds 1, so a result of 1 means the limb has exactly one kind. Together with
// kindMatches this proves that the right flag is set and the other three are not.
int kindFlags(const hf::DamagedImg& img) {
    return int(img.isHead) + int(img.isHend) + int(img.isBody) + int(img.isLeg);
}

// The kind each limb must report: its rule set picks the hit picture by it.
bool kindMatches(const hf::DamagedImg& img, std::string_view limb) {
    // Names are tested from the most specific on, and whatever is left counts as a leg. A new limb
    // name needs its own line here or it will be judged as one.
    if (limb == names::kHead) return img.isHead;
    if (limb == names::kBodyUp || limb == names::kBodyDown) return img.isBody;
    if (limb.starts_with("Hend")) return img.isHend;
    return img.isLeg;
}

class EnemyTemplates : public ::testing::Test {
  protected:
    // The shared flags live outside the world, so they are reset before and after each test to
    // keep one from affecting the next. The camera is set up here because the limbs are expected
    // to take their blood effect name from it.
    void SetUp() override {
        hf::resetSharedFlags();
        registerEnemyTemplates(world);
        registerEffectTemplates(world);
        eng::GameObject& camera = world.create("Main Camera");
        camera.addComponent<eng::Camera>(5.0f);
        setEffectTemplateNames(camera.addComponent<hf::SmoothCamera>());
    }
    void TearDown() override { hf::resetSharedFlags(); }
    eng::World world;
};

TEST_F(EnemyTemplates, EveryEnemyCarriesItsSteeringHealthBarAndArmedAIBodyLimbs) {
    float x = 0;
    for (const TemplateCase& c : enemyTemplates()) {
        SCOPED_TRACE(c.name);
        // x grows by 3 before each use, so the enemies stand at 3, 6, 9 and so on and do not
        // overlap.
        eng::GameObject* root = world.instantiate(c.name, {x += 3, 1});
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(root->compareTag(tags::kEnemy));
        eng::GameObject* head = root->findChild(names::kHead);
        ASSERT_NE(head, nullptr);
        auto* ai = root->getComponent<hf::AI>();
        ASSERT_NE(ai, nullptr);
        // The AI must point at the head of its own clone, not at that of the template or of
        // another enemy.
        EXPECT_EQ(ai->_head.get(), head);
        EXPECT_FLOAT_EQ(ai->speed, c.speed);
        auto* health = root->getComponent<hf::EnemyHealth>();
        ASSERT_NE(health, nullptr);
        EXPECT_EQ(health->Health, 100);
        EXPECT_EQ(root->getComponent<hf::move>(), nullptr) << "no player control";
        EXPECT_EQ(root->getComponent<hf::PlayerHealth>(), nullptr);

        FighterRig rig = fighterRigOf(*root);
        for (eng::GameObject* limb : rig.limbs) {
            ASSERT_NE(limb, nullptr);
            SCOPED_TRACE(limb->name());
            EXPECT_TRUE(limb->compareTag(tags::kAIBody));
            auto* img = limb->getComponent<hf::DamagedImg>();
            ASSERT_NE(img, nullptr);
            EXPECT_EQ(kindFlags(*img), 1);
            EXPECT_TRUE(kindMatches(*img, limb->name()));
            EXPECT_FALSE(img->IsPlayer);
            const auto* sprite = limb->getComponent<eng::SpriteRenderer>();
            // The two sprite checks belong together: the limb starts with its clean picture, and
            // the damaged one must be another texture, or a hit would show no change.
            EXPECT_EQ(img->NormalSprite, sprite->texture) << "the clean picture is its own";
            ASSERT_NE(img->DamagedSprite, nullptr);
            EXPECT_NE(img->DamagedSprite, sprite->texture);
            EXPECT_EQ(img->blood, effects::kBlood) << "names taken from the camera";
            EXPECT_GE(sprite->sortingOrder, 12) << "drawn over a player fighter";
        }
        auto* bar = root->findChild("HealthBar");
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(bar->getComponent<hf::AIHealthIMG>(), nullptr);
        EXPECT_EQ(bar->getComponent<hf::AIHealthIMG>()->follow.get(), head);
    }
}

// The death step keeps "body_up", which the rig's torso relies on to stay in one piece.
TEST_F(EnemyTemplates, ADeadEnemyFallsApartAroundItsTorso) {
    eng::GameObject* root = world.instantiate(std::string(kZombieTemplate), {0, 1});
    ASSERT_NE(root, nullptr);
    // Health is set directly instead of through a hit, so only the death step is under test. A
    // single frame must be enough for it to retag the root and release the hinges.
    root->getComponent<hf::EnemyHealth>()->Health = 0;
    world.runFrame(1.0f / 30);
    EXPECT_TRUE(root->compareTag(tags::kUntagged));
    FighterRig rig = fighterRigOf(*root);
    for (size_t k = 0; k < kLimbCount; ++k) {
        // The index k doubles as the Limb value, so rig.limbs must stay in the order of that enum.
        bool torso = Limb(k) == Limb::BodyUp;
        EXPECT_EQ(rig.limbs[k]->getComponent<eng::HingeJoint>()->isJoined(), torso)
            << rig.limbs[k]->name();
    }
}

// Kinds do not tell left from right: both upper arms, for example, use the same one.
constexpr LimbKind kPainted[] = {LimbKind::Head,     LimbKind::BodyUp,   LimbKind::BodyDown,
                                 LimbKind::UpperArm, LimbKind::LowerArm, LimbKind::UpperLeg,
                                 LimbKind::LowerLeg};

using hf::test::meanDifference;

// Each picture must sit on the skins' canvas and pivot for its kind, or the sprite would slide
// off its collider; the bruised one must keep the outline to swap in on a hit.
TEST(EnemyLooks, EachLimbFitsTheRigAndBruisesWithinItsOutline) {
    for (EnemyLook look : {EnemyLook::Zombie, EnemyLook::Raider})
        for (LimbKind kind : kPainted) {
            SCOPED_TRACE("look " + std::to_string(int(look)) + " kind " +
                         std::to_string(int(kind)));
            eng::TexturePtr skin = limbTexture(kind, 0);
            eng::TexturePtr clean = enemyLimbTexture(look, kind);
            eng::TexturePtr hurt = enemyLimbTexture(look, kind, true);
            // The sizes must match before the loops below, which use the clean picture's
            // coordinates to read both.
            ASSERT_EQ(clean->size(), skin->size());
            EXPECT_EQ(clean->pivot(), skin->pivot());
            ASSERT_EQ(hurt->size(), clean->size());
            // Keeps the largest difference, not the mean, so a single pixel that changes the
            // outline fails the test.
            float alphaOff = 0;
            for (int y = 0; y < clean->height(); ++y)
                for (int x = 0; x < clean->width(); ++x)
                    alphaOff =
                        std::max(alphaOff, std::fabs(clean->pixel(x, y).a - hurt->pixel(x, y).a));
            EXPECT_LT(alphaOff, 0.01f);
            // The lower bound proves that the bruise is really painted, since two equal pictures
            // would pass the outline check.
            EXPECT_GT(meanDifference(*clean, *hurt), 0.002f);
            // Compares pointers: a second request must return the same texture object.
            EXPECT_EQ(enemyLimbTexture(look, kind), clean) << "painted once and shared";
        }
}

TEST(EnemyLooks, ZombieAndRaiderHeadsAreNoSkinsHeads) {
    for (EnemyLook look : {EnemyLook::Zombie, EnemyLook::Raider})
        for (int skin = 0; skin < kFighterSkinCount; ++skin)
            EXPECT_GT(meanDifference(*enemyLimbTexture(look, LimbKind::Head),
                                     *limbTexture(LimbKind::Head, skin)),
                      0.05f)
                << "look " << int(look) << " skin " << skin;
    // The zombie's face is green-grey: green leads in the mean of its lit, opaque pixels.
    eng::TexturePtr head = enemyLimbTexture(EnemyLook::Zombie, LimbKind::Head);
    // The alpha field serves as a pixel counter here, growing by 1 for each pixel that passes. The
    // limit of 1.2 for the three channels together means an average above 0.4, which leaves out
    // dark ink lines.
    eng::Color sum{0, 0, 0, 0};
    for (int y = 0; y < head->height(); ++y)
        for (int x = 0; x < head->width(); ++x)
            if (eng::Color c = head->pixel(x, y); c.a > 0.99f && c.r + c.g + c.b > 1.2f)
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + 1};
    // Enough pixels must pass for the colour to mean something. The sums can then be compared
    // directly, as all channels share the same count, and green has to lead by more than 5
    // percent.
    ASSERT_GT(sum.a, 500);
    EXPECT_GT(sum.g, sum.r * 1.05f);
    EXPECT_GT(sum.g, sum.b * 1.05f);
}

// The three kinds of enemy side by side, unmoved, clean and after a hit; the picture is kept for
// people to look at.
TEST(EnemyLooks, TheLineupShowsEachLookCleanAndBruised) {
    eng::World world;
    auto renderer = eng::Renderer::headless(1280, 720);
    ASSERT_TRUE(renderer);
    renderer->attach(world);
    world.create("Main Camera").addComponent<eng::Camera>(2.6f).background =
        eng::Color::rgb(0x5B7FA3);
    std::vector<EnemyDef> defs = {
        {.skin = 3}, {.look = EnemyLook::Zombie}, {.look = EnemyLook::Raider}};
    // Gives six places 1.5 apart, centred on x = 0. A clean first enemy has 2 * 0 + 0 = 0 and
    // stands at -3.75; a bruised third one has 2 * 2 + 1 = 5 and stands at 3.75.
    auto spot = [](size_t k, bool bruised) {
        return eng::Vec2{-3.75f + 1.5f * float(2 * k + bruised), -0.1f};
    };
    for (size_t k = 0; k < defs.size(); ++k)
        for (bool bruised : {false, true}) {
            EnemyDef def = defs[k];
            def.position = spot(k, bruised);
            // A health bar would add painted pixels and blur what the count below says about the
            // body.
            def.healthBar = false;
            FighterRig rig = buildEnemy(world, def);
            // Nothing is hit in this scene, so the damaged sprites are put in by hand.
            if (bruised)
                for (eng::GameObject* limb : rig.limbs)
                    limb->getComponent<eng::SpriteRenderer>()->texture =
                        limb->getComponent<hf::DamagedImg>()->DamagedSprite;
        }
    // Must come before the frame, or the physics would move the fighters away from the spots that
    // are measured below.
    world.time().timeScale = 0;
    world.runFrame(1.0f / 60);
    const eng::Camera* camera = eng::Camera::main(world);
    eng::Vec2 viewport = renderer->outputSize();
    for (size_t k = 0; k < defs.size(); ++k)
        for (bool bruised : {false, true}) {
            SCOPED_TRACE("enemy " + std::to_string(k) + (bruised ? " bruised" : ""));
            eng::Vec2 at = spot(k, bruised);
            eng::Vec2 low = camera->worldToScreen(at + eng::Vec2{-0.5f, -1}, viewport);
            eng::Vec2 high = camera->worldToScreen(at + eng::Vec2{0.5f, 1.1f}, viewport);
            // World y grows upwards and screen y downwards, so the upper corner gives the
            // rectangle's top and the height is low.y - high.y.
            SDL_Rect area{int(low.x), int(high.y), int(high.x - low.x), int(low.y - high.y)};
            std::vector<Uint32> pixels(size_t(area.w * area.h));
            // The pitch is the length of a row in bytes, four for each ARGB pixel.
            ASSERT_EQ(SDL_RenderReadPixels(renderer->sdl(), &area, SDL_PIXELFORMAT_ARGB8888,
                                           pixels.data(), area.w * 4),
                      0);
            int painted = 0;
            // The camera's background 0x5B7FA3 with full alpha in front. If one is changed the
            // other must follow, or every pixel counts as painted.
            for (Uint32 p : pixels) painted += p != 0xFF5B7FA3;
            EXPECT_GT(float(painted) / float(pixels.size()), 0.3f) << "it stands where built";
        }
    // A fixed folder that is not removed, so each run replaces the last picture.
    auto dir = std::filesystem::temp_directory_path() / "hf_enemy_tests";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(renderer->saveScreenshot((dir / "enemies.png").string()));
}

}  // namespace
}  // namespace content
