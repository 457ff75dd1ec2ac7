#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "../arena/weapons/WeaponFixture.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "game/arena/GunSound.hpp"
#include "game/arena/weapons/Egg.hpp"
#include "game/arena/weapons/Gun.hpp"
#include "game/arena/weapons/Stick.hpp"
#include "game/campaign/UIPlayMode.hpp"
#include "game/campaign/WeaponLVL.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf::test {
namespace {

constexpr std::array<std::string_view, WeaponLVL::kWeaponCount> kWeaponNames = {
    "Stick", "Motuga", "Kirka", "Sword", "Luk", "Molot", "Kosa", "SuperSword", "Egg"};

// The numbers (1 to 9) of the fighter's weapons that are shown.
std::vector<int> shown(const eng::GameObject& fighter) {
    std::vector<int> out;
    const auto& weapons = fighter.getComponent<WeaponLVL>()->Weapons;
    for (size_t k = 0; k < weapons.size(); ++k)
        if (weapons[k] && weapons[k]->activeSelf()) out.push_back(int(k + 1));
    return out;
}

class WeaponChoice : public WeaponWorld {
  protected:
    // A scene with the player fighters of these skins standing side by side.
    std::vector<eng::GameObject*> fighters(std::vector<int> skins) {
        std::vector<eng::GameObject*> out;
        loadScene(kLevel, [&](eng::World& w) {
            for (size_t k = 0; k < skins.size(); ++k)
                out.push_back(
                    w.instantiate(content::fighterTemplateName(skins[k]), {3.0f * float(k), 1}));
        });
        frames(1);
        return out;
    }
};

TEST_F(WeaponChoice, AFighterCarriesItsNineWeaponsHiddenOnItsNearLowerArm) {
    for (int skin : {0, content::kFighterSkinCount - 1}) {
        SCOPED_TRACE("skin " + std::to_string(skin));
        eng::GameObject& fighter = *fighters({skin})[0];
        eng::GameObject* hand = fighter.findChild(names::kHandDownRight);
        ASSERT_NE(hand, nullptr);
        auto* choice = fighter.getComponent<WeaponLVL>();
        ASSERT_NE(choice, nullptr);
        for (size_t k = 0; k < kWeaponNames.size(); ++k) {
            SCOPED_TRACE(std::string(kWeaponNames[k]));
            eng::GameObject* weapon = hand->findChild(kWeaponNames[k]);
            ASSERT_NE(weapon, nullptr);
            EXPECT_EQ(choice->Weapons[k].get(), weapon) << "weapon " << k + 1;
            EXPECT_FALSE(weapon->activeSelf());
            EXPECT_EQ(weapon->layer(), layers::kLayer9);
            // The shooters must name shots that exist; the others hit by contact.
            if (auto* shooter = weapon->getComponent<Shooter>()) {
                EXPECT_TRUE(world.hasTemplate(shooter->bullet)) << shooter->bullet;
                EXPECT_TRUE(shooter->Spawn);
            } else {
                ASSERT_NE(weapon->getComponent<Stick>(), nullptr);
                EXPECT_GT(weapon->getComponent<Stick>()->dmg, 0);
            }
        }
        EXPECT_NE(hand->findChild("Luk")->getComponent<Gun>(), nullptr);
        EXPECT_NE(hand->findChild("Egg")->getComponent<Egg>(), nullptr);
        EXPECT_EQ(hand->layer(), layers::kLayer10);
    }
}

// Whichever mode names a weapon, the fighter shows that one alone and the request is used up; a
// request that names nothing leaves the weapons as they are and stays raised.
TEST_F(WeaponChoice, AnEquipRequestShowsTheNamedWeaponAlone) {
    struct Row {
        int level, zombies, defence, bonus;
        int expected;  // 0: nothing changes
    };
    for (Row r : {Row{4, 0, 0, 0, 4}, Row{0, 7, 0, 0, 7}, Row{0, 0, 2, 0, 2}, Row{0, 0, 0, 3, 3},
                  Row{9, 0, 0, 0, 9}, Row{4, 0, 6, 0, 6}, Row{0, 0, 0, 5, 0}, Row{0, 0, 0, 0, 0}}) {
        SCOPED_TRACE("level " + std::to_string(r.level) + " zombies " + std::to_string(r.zombies) +
                     " defence " + std::to_string(r.defence) + " bonus " + std::to_string(r.bonus));
        resetSharedFlags();
        eng::GameObject& fighter = *fighters({0})[0];
        fighter.getComponent<WeaponLVL>()->Weapons[0]->setActive(true);  // one from before
        match().level.SetWeapon = r.level;
        match().zombie.SetWeapon = r.zombies;
        match().defence.SetWeapon = r.defence;
        match().bonus.SetWeapon = r.bonus;
        match().level.equipWeapon = true;
        frames(1);
        EXPECT_EQ(shown(fighter), std::vector<int>{r.expected ? r.expected : 1});
        EXPECT_EQ(match().level.equipWeapon, r.expected == 0);
    }
}

TEST_F(WeaponChoice, OnePlayersRequestArmsOnlyOneOfTwoFighters) {
    std::vector<eng::GameObject*> both = fighters({0, 1});
    match().level.SetWeapon = 4;
    match().level.equipWeapon = true;
    frames(1);
    size_t armed = shown(*both[0]).size() + shown(*both[1]).size();
    EXPECT_EQ(armed, 1u);
    EXPECT_FALSE(match().level.equipWeapon);
    frames(10);
    EXPECT_EQ(shown(*both[0]).size() + shown(*both[1]).size(), 1u) << "and it stays one";
}

// In a two-player level the weapon control raises each fighter's own request, and both are armed.
TEST_F(WeaponChoice, InATwoPlayerLevelEachFightersOwnRequestArmsIt) {
    store->setInt(keys::k2PMode, 1);
    UIPlayMode* level = nullptr;
    std::array<eng::GameObject*, 2> side{};
    loadScene(kLevel, [&](eng::World& w) {
        side[0] =
            content::buildFighter(w, {.name = "P1", .headName = std::string(names::kP1Head)}).root;
        side[1] = content::buildFighter(w, {.name = "P2",
                                            .headName = std::string(names::kP2Head),
                                            .position = {3, 0},
                                            .faceLeft = true})
                      .root;
        level = &w.create("Level").addComponent<UIPlayMode>();
    });
    frames(1);  // the level finds the two heads
    level->Weapon4();
    EXPECT_FALSE(match().level.equipWeapon) << "no shared request with two players";
    EXPECT_TRUE(side[0]->getComponent<WeaponLVL>()->isActive2);
    EXPECT_TRUE(side[1]->getComponent<WeaponLVL>()->isActive2);
    frames(1);
    for (eng::GameObject* fighter : side) {
        EXPECT_EQ(shown(*fighter), std::vector<int>{4}) << fighter->name();
        EXPECT_FALSE(fighter->getComponent<WeaponLVL>()->isActive2);
    }

    // One side's own request changes that side only.
    match().level.SetWeapon = 9;
    side[1]->getComponent<WeaponLVL>()->isActive2 = true;
    frames(1);
    EXPECT_EQ(shown(*side[0]), std::vector<int>{4});
    EXPECT_EQ(shown(*side[1]), std::vector<int>{9});
}

// Weapons and shots (layer 9) pass through the fighters' limbs (layer 10), and layer 8 through
// itself; nothing else changes.
TEST_F(WeaponChoice, AWeaponHolderSetsTheLayerRulesOfTheFight) {
    eng::PhysicsWorld& physics = world.physics();
    EXPECT_TRUE(physics.layersCollide(8, 8));
    EXPECT_TRUE(physics.layersCollide(9, 10));
    fighters({0});
    EXPECT_FALSE(physics.layersCollide(8, 8));
    EXPECT_FALSE(physics.layersCollide(9, 10));
    EXPECT_FALSE(physics.layersCollide(10, 9));
    EXPECT_TRUE(physics.layersCollide(9, 9));
    EXPECT_TRUE(physics.layersCollide(10, 10));
    EXPECT_TRUE(physics.layersCollide(8, 9));
    EXPECT_TRUE(physics.layersCollide(0, 9));
}

// A real bow in a fighter's hand: its arrows leave past the fighter's own limbs and bow.
TEST_F(WeaponChoice, ABowsArrowsFlyClearOfItsOwnFighter) {
    world.physics().setGravity({0, 0});  // the fighter stands as built, arm hanging
    eng::GameObject& fighter = *fighters({0})[0];
    match().level.SetWeapon = 5;
    match().level.equipWeapon = true;
    frames(1);
    ASSERT_EQ(shown(fighter), std::vector<int>{5});
    for (int k = 0; k < 90 && clones(content::weapons::kArrow) == 0; ++k) frames(1);
    ASSERT_EQ(clones(content::weapons::kArrow), 1) << "the bow fires within 1.5 s";
    EXPECT_TRUE(match().sounds.shot);
    eng::ObjectRef arrow = world.find(std::string(content::weapons::kArrow) + "(Clone)");
    seconds(0.3f);
    EXPECT_TRUE(inFlight(arrow));
    EXPECT_GT((arrow->position() - fighter.findChild(names::kHandDownRight)->position()).length(),
              2)
        << "it flew away";
}

}  // namespace
}  // namespace hf::test
