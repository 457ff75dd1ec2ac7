/*
 * Builds fighters in a bare world, either by template name or straight through buildFighter, and
 * checks the finished rigs rather than the code that makes them. The first test walks over the
 * skins and compares each rig with the limb names and with the tuning row its masses come from.
 * The others set two rigs side by side, or run the physics to see which parts hold together. Each
 * test has a world of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/fighters/Fighters.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/combat/IgnoreColl.hpp"
#include "game/combat/P1.hpp"
#include "game/combat/P2.hpp"
#include "game/combat/move.hpp"
#include "game/state/Names.hpp"

namespace content {
namespace {

namespace names = hf::names;
namespace tags = hf::tags;

// The second test labels rig.limbs[k] with entry k, so this order has to follow the rig's limb
// order for a failure to name the right limb. A limb counted in kLimbCount but not named here
// leaves an empty name at the end.
constexpr std::string_view kLimbNames[kLimbCount] = {
    names::kHead,        names::kBodyUp,       names::kBodyDown,      names::kHandUpLeft,
    names::kHandUpRight, names::kHandDownLeft, names::kHandDownRight, names::kLegUpLeft,
    names::kLegUpRight,  names::kLegDownLeft,  names::kLegDownRight};

TEST(FighterTemplates, EverySkinBuildsTheNamedRigWithItsScripts) {
    eng::World world;
    registerFighterTemplates(world);
    for (int skin = 0; skin < kFighterSkinCount; ++skin) {
        SCOPED_TRACE("skin " + std::to_string(skin));
        // Earlier rigs stay in the world, so each skin gets its own place three units further
        // along: skin 5 stands at x = 15.
        eng::GameObject* root = world.instantiate(fighterTemplateName(skin), {3.0f * skin, 1});
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->name(), fighterTemplateName(skin) + "(Clone)");
        float mass = 0;
        for (std::string_view name : kLimbNames) {
            eng::GameObject* limb = root->findChild(name);
            ASSERT_NE(limb, nullptr) << name;
            auto* sprite = limb->getComponent<eng::SpriteRenderer>();
            ASSERT_NE(sprite, nullptr) << name;
            EXPECT_NE(sprite->texture, nullptr) << name;
            ASSERT_NE(limb->getComponent<eng::Rigidbody>(), nullptr) << name;
            auto* collider = limb->getComponent<eng::Collider>();
            ASSERT_NE(collider, nullptr) << name;
            EXPECT_EQ(collider->def().shape,
                      name == names::kHead ? eng::ShapeKind::Circle : eng::ShapeKind::Capsule)
                << name;
            auto* hinge = limb->getComponent<eng::HingeJoint>();
            ASSERT_NE(hinge, nullptr) << name;
            EXPECT_TRUE(hinge->isJoined()) << name;
            EXPECT_EQ(limb->tag(), name == names::kHead ? tags::kPlayer : tags::kPlayerBody);
            mass += limb->getComponent<eng::Rigidbody>()->mass();
        }
        // The weights are the fighter table's: one head and torso, two of each arm and leg part.
        const FighterTuning& tuning = fighterTable().forTemplate(fighterTemplateName(skin));
        float rowMass = 0;
        // The comparison leans on the enum's order: head and torso kinds come first, up to
        // BodyDown, and count once, while later kinds are paired and count twice. That matches the
        // names above, three single limbs and four left-right pairs, eleven in all.
        for (int k = 0; k < kLimbKindCount; ++k)
            rowMass += tuning.mass[size_t(k)] * (LimbKind(k) <= LimbKind::BodyDown ? 1 : 2);
        EXPECT_NEAR(mass, rowMass, 0.01f);
        // The chained call relies on the loop having asserted that the lower body exists. The
        // shield hangs from that limb and must be found although it starts inactive.
        eng::GameObject* shield = root->findChild(names::kBodyDown)->findChild(names::kShield);
        ASSERT_NE(shield, nullptr);
        EXPECT_FALSE(shield->activeSelf());
        EXPECT_TRUE(shield->compareTag(tags::kShield));
        EXPECT_NE(shield->getComponent<eng::SpriteRenderer>(), nullptr);

        auto* move = root->getComponent<hf::move>();
        ASSERT_NE(move, nullptr);
        EXPECT_TRUE(move->enabled());
        EXPECT_EQ(move->_head.get(), root->findChild(names::kHead));
        EXPECT_FALSE(root->getComponent<hf::P1>()->enabled()) << "the spawners switch it on";
        EXPECT_FALSE(root->getComponent<hf::P2>()->enabled());
        EXPECT_NE(root->getComponent<hf::IgnoreColl>(), nullptr);
        // fighterRigOf is given only the root, so it has to arrive at the same objects the search
        // by name found.
        FighterRig rig = fighterRigOf(*root);
        EXPECT_EQ(rig[Limb::LegDownR], root->findChild(names::kLegDownRight));
        EXPECT_EQ(rig.shield, shield);
    }
}

TEST(FighterTemplates, TheCallerChoosesNamesTagsFacingAndDrawingOrder) {
    eng::World world;
    FighterDef right;
    // With x = 0 the mirror line runs through the origin, which is what lets the loop expect b.x =
    // -a.x. At x = 2 it would have to expect 4 - a.x.
    right.position = {0, 1};
    FighterDef left = right;
    left.faceLeft = true;
    left.name = "P2";
    left.headName = std::string(names::kP2Head);
    left.headTag = left.bodyTag = std::string(tags::kAIBody);
    left.sortingOrder = 40;
    left.playerScripts = false;
    FighterRig r = buildFighter(world, right), l = buildFighter(world, left);

    EXPECT_EQ(l.root->name(), "P2");
    EXPECT_EQ(l[Limb::Head]->name(), names::kP2Head);
    EXPECT_EQ(l.root->getComponent<hf::move>(), nullptr);
    for (size_t k = 0; k < kLimbCount; ++k) {
        SCOPED_TRACE(std::string(kLimbNames[k]));
        EXPECT_EQ(l.limbs[k]->tag(), tags::kAIBody);
        // The definition's sorting order is the lowest a limb gets, and limbs go at most 11 above
        // it, so fighters whose bases differ by 12 or more do not interleave their limbs.
        int order = l.limbs[k]->getComponent<eng::SpriteRenderer>()->sortingOrder;
        EXPECT_GE(order, 40);
        EXPECT_LE(order, 51);
        // Facing left is the mirror image, hinge limits included.
        eng::Vec2 a = r.limbs[k]->position(), b = l.limbs[k]->position();
        EXPECT_NEAR(b.x, -a.x, 1e-5f);
        EXPECT_NEAR(b.y, a.y, 1e-5f);
        auto* hr = r.limbs[k]->getComponent<eng::HingeJoint>();
        auto* hl = l.limbs[k]->getComponent<eng::HingeJoint>();
        // Mirroring turns an angle a into -a, which also swaps the ends of the range: limits of
        // -20 to 45 become -45 to 20.
        EXPECT_FLOAT_EQ(hl->lowerLimit(), -hr->upperLimit());
        EXPECT_FLOAT_EQ(hl->upperLimit(), -hr->lowerLimit());
        // No frame has run, so the solver cannot have pulled the anchors together: they must meet
        // as built.
        EXPECT_LT(hl->anchorSeparation(), 1e-4f);
    }
}

TEST(FighterTemplates, TheTorsoStaysJoinedWhenEveryOtherHingeIsOff) {
    eng::World world;
    eng::GameObject& floor = world.create("floor");
    floor.setPosition({0, -0.5f});
    floor.addComponent<eng::Collider>(eng::ColliderDef::box({40, 1}));
    FighterRig rig = buildFighter(world, {.position = {0, 1}});
    for (eng::GameObject* limb : rig.limbs)
        if (limb != rig[Limb::BodyUp]) limb->getComponent<eng::HingeJoint>()->setEnabled(false);
    // Two seconds of physics, time for the released limbs to drift away from their anchors.
    for (int k = 0; k < 120; ++k) world.runFrame(1.0f / 60);
    auto* waist = rig[Limb::BodyUp]->getComponent<eng::HingeJoint>();
    EXPECT_TRUE(waist->isJoined());
    EXPECT_LT(waist->anchorSeparation(), 0.02f);
    // The counterpart of the waist check: it shows that a switched-off hinge really lets go,
    // without which the waist holding would prove nothing.
    EXPECT_GT(rig[Limb::Head]->getComponent<eng::HingeJoint>()->anchorSeparation(), 0.2f)
        << "the head came off";
}

TEST(FighterTemplates, AnUnknownSkinIsLoggedAndBuildsTheDefaultOne) {
    eng::World world;
    // The number has to stay outside 0 to kFighterSkinCount - 1 for the fallback to be reached.
    FighterRig odd = buildFighter(world, {.skin = 42});
    FighterRig plain = buildFighter(world, {.skin = 0});
    EXPECT_TRUE(eng::Log::contains("no skin 42"));
    EXPECT_EQ(odd[Limb::Head]->getComponent<eng::SpriteRenderer>()->texture,
              plain[Limb::Head]->getComponent<eng::SpriteRenderer>()->texture);
}

}  // namespace
}  // namespace content
