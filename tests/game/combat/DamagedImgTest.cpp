/*
 * Checks what DamagedImg does when a limb is told of a contact: health lost, sound requested,
 * pictures and blood spawned, limbs bruised or pushed. The tables of cases cover the one-player
 * modes, the campaign for two and the duels; each test loads a small scene, sets the match state,
 * hands the report to one limb or both, and compares the result with its row. The order matters:
 * stored keys go in before the scene loads, while health and the count-in flags are set
 * afterwards. The last tests leave the tables to time the bruise and to let the physics engine
 * make the contact itself.
 */
#include <gtest/gtest.h>

#include "CombatFixture.hpp"
#include "engine/audio/AudioSource.hpp"
#include "game/campaign/BoostersLVL.hpp"
#include "game/campaign/CounDown2PGame.hpp"
#include "game/campaign/CountDown.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/P1.hpp"
#include "game/combat/P2.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/combat/kick.hpp"
#include "game/modes/defence/CountDownDeff.hpp"
#include "game/modes/zombies/CountDownInvMode.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf::test {
namespace {

using content::effects::kBlood;
using content::effects::kHandKick;
using content::effects::kLegKick;

// Which side of the contact gets its report.
enum class Hook { PlayerLimb, EnemyLimb, Both, BulletOnEnemy };

// Unnamed fields stay zero or false and are still checked, so a row that lists only the changes
// also asserts that nothing else happened. The bruise flags follow the limb that got the report,
// not the side that lost health: a report to the player's arm costs the enemy 3 and bruises the
// arm.
struct Expect {
    int enemyLoss = 0, playerLoss = 0;
    bool sound = false;
    int pictures = 0, blood = 0;
    bool playerBruised = false, enemyBruised = false;
};

// What a contact did, measured around it.
struct Outcome {
    // Filled by position from a braced list in the one-player test, so the order of the fields
    // here must match that list. Neighbours of the same type could be swapped without a compile
    // error.
    int enemyLoss, playerLoss;
    bool sound;
    int pictures, blood;
    bool playerBruised, enemyBruised;
};

// Uses EXPECT rather than ASSERT so that one run reports each field that differs.
void expectOutcome(const Outcome& got, const Expect& want) {
    EXPECT_EQ(got.enemyLoss, want.enemyLoss);
    EXPECT_EQ(got.playerLoss, want.playerLoss);
    EXPECT_EQ(got.sound, want.sound);
    EXPECT_EQ(got.pictures, want.pictures);
    EXPECT_EQ(got.blood, want.blood);
    EXPECT_EQ(got.playerBruised, want.playerBruised);
    EXPECT_EQ(got.enemyBruised, want.enemyBruised);
}

// The tables fill this by position: fight, shield, invulnerable, force. {kCampaign, false, true}
// is thus a finished count-in with invulnerability on and the other two boosters off.
struct Flags {
    bool* fight = nullptr;  // the count-in that is over, if any
    bool shield = false, invulnerable = false, force = false;
    // The boosters are written either way, but a null fight leaves the count-in flags as they are.
    // The cases that expect nothing before the count-in therefore need those flags to be false on
    // entry.
    void apply() const {
        if (fight) *fight = true;
        match().boosters.shieldActive = shield;
        match().boosters.InvulnerabilityActive = invulnerable;
        match().boosters.forceActive = force;
    }
};

// ---- One-player modes: the fighter's health is its PlayerHealth.

struct OnePlayerCase {
    const char* name;
    std::string_view scene;
    // Goes into the store under k2PMode: 0 for one player, 1 for two. The last row sets 1 in the
    // zombie scene to show that the one-player rules still hold there.
    int twoPlayerKey;
    Flags flags;
    int blood;  // the "PRT" key: 0 shows blood
    // Health just before the settling frame; 0 makes that side dead before the contact.
    int playerHealth, enemyHealth;
    Hook hook;
    Expect expect;
};

// GoogleTest finds this overload through the type's namespace and uses it when it prints a
// parameter. Without it the struct would be shown as raw bytes.
void PrintTo(const OnePlayerCase& c, std::ostream* os) {
    *os << c.name;
}

class OnePlayerRules : public CombatWorld, public ::testing::WithParamInterface<OnePlayerCase> {
  protected:
    // Null until build() has run; the scene callback fills them in, so the accessors below must
    // not be called earlier.
    eng::GameObject *fighter = nullptr, *arm = nullptr, *enemy = nullptr, *body = nullptr,
                    *arrow = nullptr;

    // Places the arm left and the enemy's body right of x = 0 at the same height. The arrow waits
    // at x = 3, away from both, because its hit is reported by hand.
    void build(std::string_view scene) {
        loadScene(scene, [this](eng::World& w) {
            fighter = &w.create("Fighter");
            fighter->addComponent<PlayerHealth>();
            arm = &limb(w, fighter, "Hend_d_l", tags::kPlayerBody, LimbKind::Arm, {-0.2f, 1});
            enemy = &w.create("Enemy");
            enemy->setTag(std::string(tags::kEnemy));
            enemy->addComponent<EnemyHealth>();
            body = &limb(w, enemy, "body_down", tags::kAIBody, LimbKind::Body, {0.2f, 1});
            arrow = &w.create("Arrow");
            arrow->setTag(std::string(tags::kBullet));
            arrow->setPosition({3, 1});
            arrow->addComponent<eng::Collider>(eng::ColliderDef::circle(0.1f));
        });
    }
    PlayerHealth& player() { return *fighter->getComponent<PlayerHealth>(); }
    EnemyHealth& enemyHealth() { return *enemy->getComponent<EnemyHealth>(); }
};

TEST_P(OnePlayerRules, ContactTakesHealthAndShowsEffects) {
    const OnePlayerCase& c = GetParam();
    // Both keys are stored before the scene loads, so anything that reads them while starting
    // finds this case's values.
    store->setInt(keys::k2PMode, c.twoPlayerKey);
    store->setInt(keys::kPRT, c.blood);
    build(c.scene);
    c.flags.apply();
    // Health can be set only now, since build() creates the components that hold it.
    player().iHealth = c.playerHealth;
    enemyHealth().Health = c.enemyHealth;
    frames(1);  // the strike strength follows the force booster once a frame has run

    // Read after the frame, not taken from the case: a frame can move a dead enemy's Health to
    // EnemyHealth::kDeadHealth, and that change must not count as damage from the contact.
    int enemyBefore = enemyHealth().Health, playerBefore = player().iHealth;
    switch (c.hook) {
        case Hook::PlayerLimb:
            touch(*arm, *body, true, false);
            break;
        case Hook::EnemyLimb:
            touch(*arm, *body, false, true);
            break;
        case Hook::Both:
            touch(*arm, *body);
            break;
        case Hook::BulletOnEnemy:
            // Only the body's script gets this report. The arrow has a collider but no DamagedImg,
            // so there is no second side to notify.
            body->getComponent<DamagedImg>()->onContactBegun(contact(*body, *arrow, {0.2f, 1}));
            break;
    }
    // A loss is the value before minus the value after, so a side that gained health would show as
    // negative and fail too.
    expectOutcome(
        {enemyBefore - enemyHealth().Health, playerBefore - player().iHealth, match().sounds.kick,
         hitPictures(), clones(kBlood), bruised(*arm), bruised(*body)},
        c.expect);
    if (c.expect.pictures > 0) {
        EXPECT_GE(clones(kHandKick), 1) << "an arm shows the arm's picture";
    }
}

// These addresses are taken once, before main runs. They stay right only while match() and
// fightOf() hand out the same storage, so any reset of the match has to clear the flags in place
// rather than replace the object.
bool* const kCampaign = &match().fightOf(CountdownKind::Campaign);
bool* const kZombie = &match().fightOf(CountdownKind::Zombie);
bool* const kDefence = &match().fightOf(CountdownKind::Defence);
bool* const kCampaign2P = &match().fightOf(CountdownKind::Campaign2P);
constexpr std::string_view kLevel = "LVL_1";

const Expect kNothing{};
// The strike without the force booster: 3 off the enemy, and the reported arm is the bruised one.
const Expect kPlayerStrikes{
    .enemyLoss = 3, .sound = true, .pictures = 1, .blood = 1, .playerBruised = true};
// The report to the enemy's limb costs the player 2 and shows neither a hit picture nor blood.
const Expect kEnemyStrikes{.playerLoss = 2, .sound = true, .enemyBruised = true};
// The sum of the two strikes above. Pictures and blood stay at 1 because only the player's report
// adds them.
const Expect kBothStrike{.enemyLoss = 3,
                         .playerLoss = 2,
                         .sound = true,
                         .pictures = 1,
                         .blood = 1,
                         .playerBruised = true,
                         .enemyBruised = true};
// Shared by an invulnerable player, a dead enemy's blow and a projectile: the sound is requested,
// but no health is lost and no limb is bruised.
const Expect kSoundOnly{.sound = true};

// Near-identical rows differ on purpose. The shield stops the sound as well as the damage, while
// invulnerability lets the sound through. Likewise a dead enemy's blow still sounds, but a dead
// player's strike is silent. The lambda at the end turns each name into part of the test's name,
// so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    DamagedImg, OnePlayerRules,
    ::testing::Values(
        OnePlayerCase{"NothingBeforeTheCountIn", kLevel, 0, {}, 0, 100, 100, Hook::Both, kNothing},
        OnePlayerCase{"PlayerLimbTakesThreeFromEnemy",
                      kLevel,
                      0,
                      {kCampaign},
                      0,
                      100,
                      100,
                      Hook::PlayerLimb,
                      kPlayerStrikes},
        OnePlayerCase{"EnemyLimbTakesTwoFromPlayer",
                      kLevel,
                      0,
                      {kCampaign},
                      0,
                      100,
                      100,
                      Hook::EnemyLimb,
                      kEnemyStrikes},
        OnePlayerCase{
            "ForceBoosterStrikesTen",
            kLevel,
            0,
            {kCampaign, false, false, true},
            0,
            100,
            100,
            Hook::PlayerLimb,
            {.enemyLoss = 10, .sound = true, .pictures = 1, .blood = 1, .playerBruised = true}},
        OnePlayerCase{"ShieldBlocksSoundAndDamage",
                      kLevel,
                      0,
                      {kCampaign, true},
                      0,
                      100,
                      100,
                      Hook::EnemyLimb,
                      kNothing},
        OnePlayerCase{"ShieldLeavesThePlayersStrikes",
                      kLevel,
                      0,
                      {kCampaign, true},
                      0,
                      100,
                      100,
                      Hook::PlayerLimb,
                      kPlayerStrikes},
        OnePlayerCase{"InvulnerabilityBlocksOnlyDamage",
                      kLevel,
                      0,
                      {kCampaign, false, true},
                      0,
                      100,
                      100,
                      Hook::EnemyLimb,
                      kSoundOnly},
        OnePlayerCase{
            "DeadEnemyTakesNothing", kLevel, 0, {kCampaign}, 0, 100, 0, Hook::PlayerLimb, kNothing},
        OnePlayerCase{"DeadEnemyDealsNothing",
                      kLevel,
                      0,
                      {kCampaign},
                      0,
                      100,
                      0,
                      Hook::EnemyLimb,
                      kSoundOnly},
        OnePlayerCase{"DeadPlayerDealsNothing",
                      kLevel,
                      0,
                      {kCampaign},
                      0,
                      0,
                      100,
                      Hook::PlayerLimb,
                      kNothing},
        OnePlayerCase{"BloodOffKeepsHitPictures",
                      kLevel,
                      0,
                      {kCampaign},
                      1,
                      100,
                      100,
                      Hook::PlayerLimb,
                      {.enemyLoss = 3, .sound = true, .pictures = 1, .playerBruised = true}},
        OnePlayerCase{
            "ZombieSurvival", scenes::kZombie, 0, {kZombie}, 0, 100, 100, Hook::Both, kBothStrike},
        OnePlayerCase{
            "DefenceMode", scenes::kDefence, 0, {kDefence}, 0, 100, 100, Hook::Both, kBothStrike},
        OnePlayerCase{"TwoPlayerCountInOpensNothingForOnePlayer",
                      kLevel,
                      0,
                      {kCampaign2P},
                      0,
                      100,
                      100,
                      Hook::Both,
                      kNothing},
        OnePlayerCase{"ProjectileOnEnemyLimbOnlySounds",
                      kLevel,
                      0,
                      {kCampaign},
                      0,
                      100,
                      100,
                      Hook::BulletOnEnemy,
                      kSoundOnly},
        // Zombie survival is a one-player game whatever the campaign's switch says: with it on
        // two players a strike still counts once, under the one-player rules alone.
        OnePlayerCase{"TwoPlayerKeyInZombieModeKeepsTheOnePlayerRules",
                      scenes::kZombie,
                      1,
                      {kZombie},
                      0,
                      100,
                      100,
                      Hook::Both,
                      kBothStrike}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Campaign played by two: an enemy's blows go to the static health of the touched side.

struct TwoPlayerCase {
    const char* name;
    Flags flags;
    bool fighterTwo;  // the contact is with fighter two's leg instead of fighter one's arm
    Hook hook;
    // The enemy's loss is read from its component, those of the two fighters from the match state.
    // At most one of p1Loss and p2Loss is nonzero in a row, which shows that a blow does not spill
    // over to the partner.
    int enemyLoss, p1Loss, p2Loss;
    bool sound, enemyBruised;
    int pictures;
};

void PrintTo(const TwoPlayerCase& c, std::ostream* os) {
    *os << c.name;
}

class TwoPlayerCampaignRules : public CombatWorld,
                               public ::testing::WithParamInterface<TwoPlayerCase> {};

// Both fighters stand in the scene in every case, but only one limb takes part in the contact. The
// other fighter's health is checked too, so a blow charged to the wrong side fails twice: once as
// a missing loss and once as an unexpected one.
TEST_P(TwoPlayerCampaignRules, EnemyBlowsGoToTheTouchedSide) {
    const TwoPlayerCase& c = GetParam();
    store->setInt(keys::k2PMode, 1);
    eng::GameObject *arm = nullptr, *leg = nullptr, *body = nullptr, *arrow = nullptr,
                    *enemy = nullptr;
    loadScene(kLevel, [&](eng::World& w) {
        eng::GameObject& one = w.create("Fighter1");
        one.addComponent<P1>();
        arm = &limb(w, &one, "Hend_d_l", tags::kPlayerBody, LimbKind::Arm, {-0.2f, 1});
        eng::GameObject& two = w.create("Fighter2");
        two.addComponent<P2>();
        leg = &limb(w, &two, "Leg_d_l", tags::kPlayerBody, LimbKind::Leg, {-0.2f, 1.5f});
        enemy = &w.create("Enemy");
        enemy->addComponent<EnemyHealth>();
        body = &limb(w, enemy, "body_down", tags::kAIBody, LimbKind::Body, {0.2f, 1});
        arrow = &w.create("Arrow");
        arrow->setTag(std::string(tags::kBullet));
        arrow->addComponent<eng::Collider>(eng::ColliderDef::circle(0.1f));
    });
    c.flags.apply();
    frames(1);
    // The checks below subtract from a literal 100, so another starting value would give
    // misleading losses. ASSERT stops the test here instead.
    ASSERT_EQ(match().p1Health, 100);
    ASSERT_EQ(match().p2Health, 100);

    eng::GameObject& side = c.fighterTwo ? *leg : *arm;
    if (c.hook == Hook::BulletOnEnemy)
        body->getComponent<DamagedImg>()->onContactBegun(contact(*body, *arrow, {0.2f, 1}));
    else
        touch(side, *body, c.hook != Hook::EnemyLimb, c.hook != Hook::PlayerLimb);
    EXPECT_EQ(100 - enemy->getComponent<EnemyHealth>()->Health, c.enemyLoss);
    EXPECT_EQ(100 - match().p1Health, c.p1Loss);
    EXPECT_EQ(100 - match().p2Health, c.p2Loss);
    EXPECT_EQ(match().sounds.kick, c.sound);
    EXPECT_EQ(bruised(*body), c.enemyBruised);
    EXPECT_EQ(hitPictures(), c.pictures);
    if (c.pictures > 0) {
        // The picture must fit the limb: a leg picture for fighter two, an arm picture for fighter
        // one.
        EXPECT_EQ(clones(c.fighterTwo ? kLegKick : kHandKick), 1);
    }
}

// Two rows differ from the one-player table. The one-player count-in opens the fight here as well,
// though the reverse does not hold there, and a projectile bruises the enemy's limb here while it
// only sounds there.
INSTANTIATE_TEST_SUITE_P(
    DamagedImg, TwoPlayerCampaignRules,
    ::testing::Values(
        TwoPlayerCase{"NothingBeforeTheCountIn", {}, false, Hook::Both, 0, 0, 0, false, false, 0},
        TwoPlayerCase{"FighterOne", {kCampaign2P}, false, Hook::Both, 3, 2, 0, true, true, 1},
        TwoPlayerCase{"FighterTwo", {kCampaign2P}, true, Hook::Both, 3, 0, 2, true, true, 1},
        TwoPlayerCase{
            "OnePlayerCountInCountsToo", {kCampaign}, false, Hook::Both, 3, 2, 0, true, true, 1},
        TwoPlayerCase{"ShieldBlocksSoundAndDamage",
                      {kCampaign2P, true},
                      false,
                      Hook::EnemyLimb,
                      0,
                      0,
                      0,
                      false,
                      false,
                      0},
        TwoPlayerCase{"InvulnerabilityBlocksOnlyDamage",
                      {kCampaign2P, false, true},
                      true,
                      Hook::EnemyLimb,
                      0,
                      0,
                      0,
                      true,
                      false,
                      0},
        TwoPlayerCase{"ProjectileBruisesButTakesNothing",
                      {kCampaign2P},
                      false,
                      Hook::BulletOnEnemy,
                      0,
                      0,
                      0,
                      true,
                      true,
                      0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The duels: no count-in, each touched side loses 2, fighter one's limbs push and show.

struct DuelCase {
    const char* name;
    std::string_view scene;
    int blood;
    // Written once the scene is running; 0 stands for a fighter two who died before the contact.
    int p2Health;
    bool onlyFighterTwo;  // only fighter two's limb gets the report
    int p1Loss, p2Loss, pictures, bloodSplashes;
    bool pushed;
};

void PrintTo(const DuelCase& c, std::ostream* os) {
    *os << c.name;
}

class DuelRules : public CombatWorld, public ::testing::WithParamInterface<DuelCase> {};

// No count-in flag is set, as the duels do not wait for one. A report here costs the side of the
// limb that receives it, the reverse of the one-player rules, where a report to the player's limb
// costs the enemy. With only fighter two's limb told, p2Health drops by 2 and p1Health stays.
TEST_P(DuelRules, EveryContactCostsTheTouchedSide) {
    const DuelCase& c = GetParam();
    store->setInt(keys::kPRT, c.blood);
    eng::GameObject *arm = nullptr, *leg = nullptr;
    loadScene(c.scene, [&](eng::World& w) {
        eng::GameObject& one = w.create(std::string(names::kP1));
        one.addComponent<P1>();
        arm = &limb(w, &one, "Hend_d_l", tags::kPlayerBody, LimbKind::Arm, {-0.25f, 1});
        eng::GameObject& two = w.create(std::string(names::kP2));
        two.addComponent<P2>();
        leg = &limb(w, &two, "Leg_d_l", tags::kPlayerBody, LimbKind::Leg, {0.25f, 1});
    });
    frames(1);
    // Set after the first frame so that start-up work done in that frame cannot overwrite the 0 of
    // the after-a-death rows.
    match().p2Health = c.p2Health;
    int p1Before = match().p1Health, p2Before = match().p2Health;
    // The expectations below rest on which limb counts as fighter one's, so a wrong side stops the
    // test before it gives confusing numbers.
    ASSERT_TRUE(arm->getComponent<DamagedImg>()->isP1);
    ASSERT_FALSE(leg->getComponent<DamagedImg>()->isP1);

    // Fighter two's limb is told in every case; the flag only withholds the report from fighter
    // one's.
    touch(*arm, *leg, !c.onlyFighterTwo, true);
    EXPECT_EQ(p1Before - match().p1Health, c.p1Loss);
    EXPECT_EQ(p2Before - match().p2Health, c.p2Loss);
    EXPECT_TRUE(match().sounds.kick);
    // The total and the arm's picture are held to the same number, which leaves no room for a
    // picture from the leg.
    EXPECT_EQ(hitPictures(), c.pictures);
    EXPECT_EQ(clones(kHandKick), c.pictures) << "only fighter one's limb shows its picture";
    // Each report adds one splash: two when both limbs are told, one when only fighter two's is.
    EXPECT_EQ(clones(kBlood), c.bloodSplashes);

    frames(1);  // the pushes act in the next physics step
    float armVx = arm->getComponent<eng::Rigidbody>()->velocity().x;
    float legVx = leg->getComponent<eng::Rigidbody>()->velocity().x;
    // The arm starts at x = -0.25 and the leg at 0.25, so being thrown apart means a negative
    // speed for the arm and a positive one for the leg. Fighter one's report moves both limbs;
    // without it both stay at rest along x.
    if (c.pushed) {
        EXPECT_LT(armVx, -1) << "thrown away from the contact point";
        EXPECT_GT(legVx, 1);
    } else {
        EXPECT_NEAR(armVx, 0, 1e-4);
        EXPECT_NEAR(legVx, 0, 1e-4);
    }
}

// The last five values are p1Loss, p2Loss, pictures, splashes and pushed. In the after-a-death
// rows fighter two's zero health also spares fighter one, while the push and the sound remain.
INSTANTIATE_TEST_SUITE_P(
    DamagedImg, DuelRules,
    ::testing::Values(DuelCase{"Duel", scenes::kTwoPlayerDuel, 0, 100, false, 2, 2, 1, 2, true},
                      DuelCase{"DuelAfterADeathOnlyPushesAndSounds", scenes::kTwoPlayerDuel, 0, 0,
                               false, 0, 0, 0, 0, true},
                      DuelCase{"DuelBloodOff", scenes::kTwoPlayerDuel, 1, 100, false, 2, 2, 1, 0,
                               true},
                      DuelCase{"FighterTwoAloneNeitherPushesNorShows", scenes::kTwoPlayerDuel, 0,
                               100, true, 0, 2, 0, 1, false},
                      DuelCase{"Online", scenes::kMultiplayer, 0, 100, false, 2, 2, 1, 2, true},
                      DuelCase{"OnlineAfterADeathOnlyPushesAndSounds", scenes::kMultiplayer, 0, 0,
                               false, 0, 0, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The bruised picture, and contacts made by the physics engine itself.

class DamagedPicture : public CombatWorld {
  protected:
    eng::GameObject *arm = nullptr, *body = nullptr;
    // The base set-up has to run before loadScene, and the count-in is marked as over afterwards;
    // without that flag the touches in these tests would have no effect.
    void SetUp() override {
        CombatWorld::SetUp();
        loadScene(kLevel, [this](eng::World& w) {
            eng::GameObject& fighter = w.create("Fighter");
            fighter.addComponent<PlayerHealth>();
            arm = &limb(w, &fighter, "Hend_d_l", tags::kPlayerBody, LimbKind::Arm, {-0.2f, 1});
            eng::GameObject& enemy = w.create("Enemy");
            enemy.addComponent<EnemyHealth>();
            body = &limb(w, &enemy, "body_down", tags::kAIBody, LimbKind::Body, {0.2f, 1});
        });
        match().fightOf(CountdownKind::Campaign) = true;
    }
};

// At 60 frames a second the bruise should end near frame 60. The checks fall at 30 + 28 = 58
// frames, still bruised, and at 62, back to normal. Had the second touch restarted the second, the
// bruise would last until about frame 90 and the later check would fail.
TEST_F(DamagedPicture, LastsOneSecondFromTheFirstHitOfARun) {
    touch(*arm, *body, true, false);
    ASSERT_TRUE(bruised(*arm));
    frames(30);
    touch(*arm, *body, true, false);  // does not restart the second
    frames(28);
    EXPECT_TRUE(bruised(*arm));
    frames(4);
    EXPECT_FALSE(bruised(*arm));
    EXPECT_EQ(arm->getComponent<eng::SpriteRenderer>()->texture, normalArt);
    EXPECT_FALSE(arm->getComponent<DamagedImg>()->dmg);
}

// Shows that the second is counted in game time. 120 frames at scale 0.4 make 0.8 s, so the bruise
// is still there although two real seconds have passed; 40 more bring it to about 1.07 s, past the
// end, and the scale goes back to 1.
TEST_F(DamagedPicture, ItsEndLiftsSlowMotion) {
    touch(*arm, *body, true, false);
    world.time().timeScale = 0.4f;  // an end-of-fight slow motion
    frames(120);                    // 0.8 s of game time
    EXPECT_TRUE(bruised(*arm));
    EXPECT_FLOAT_EQ(world.time().timeScale, 0.4f);
    frames(40);
    EXPECT_FALSE(bruised(*arm));
    EXPECT_FLOAT_EQ(world.time().timeScale, 1);
}

TEST_F(DamagedPicture, RealContactHurtsBothSidesOnceAndPlaysTheSound) {
    // The sound object must exist before the contact, as it is what turns the kick request into
    // playback.
    eng::GameObject* sound = world.instantiate(content::effects::kKickSound);
    ASSERT_NE(sound, nullptr);
    // The limbs start 0.4 apart and close at 2 units a second, so the 30 frames below, half a
    // second, leave ample time to meet.
    arm->getComponent<eng::Rigidbody>()->setVelocity({1, 0});
    body->getComponent<eng::Rigidbody>()->setVelocity({-1, 0});
    bool heard = false;
    for (int k = 0; k < 30; ++k) {
        frames(1);
        // Sampled in every frame, because the sound may have ended by the time the loop does.
        heard = heard || sound->getComponent<eng::AudioSource>()->isPlaying();
    }
    EXPECT_TRUE(heard);
    EXPECT_FALSE(match().sounds.kick) << "the request was consumed";
    // 100 - 3 = 97 for the enemy and 100 - 2 = 98 for the player: exactly one strike each, even
    // though the loop keeps running after the limbs first meet.
    EXPECT_EQ(body->parent()->getComponent<EnemyHealth>()->Health, 97);
    EXPECT_EQ(arm->parent()->getComponent<PlayerHealth>()->iHealth, 98);
    EXPECT_EQ(clones(kHandKick), 1);
    EXPECT_EQ(clones(kBlood), 1);
}

}  // namespace
}  // namespace hf::test
