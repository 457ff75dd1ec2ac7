#include <gtest/gtest.h>

#include <string>

#include "content/fighters/FighterTable.hpp"
#include "content/fighters/Fighters.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/combat/move.hpp"

namespace content {
namespace {

const FighterTuning kBuiltIn;
const float kOwnHead = kBuiltIn.gravityScale[size_t(LimbKind::Head)];

// A damaged file or row gives the built-in tuning with one log line naming where; a good row
// stands for its template, its skins and, as "Fighter", for every template without a row.
TEST(FighterTable, DamagedFilesAndRowsFallBackOnTheBuiltInTuningWithALogLine) {
    struct Row {
        const char* json;
        const char* lookup;
        float push;  // of the row found
        float headGravity;
        const char* logged;  // a part of the one log line; empty: none
    };
    const Row rows[] = {
        {R"({"version": 1, "fighters": [{"template": "Fighter", "push": 30,
             "gravityScale": {"head": -2}}]})",
         "Fighter7", 30, -2, ""},
        {R"({"version": 1, "fighters": [{"template": "Fighter", "push": 30},
             {"template": "Zombie", "push": 20}]})",
         "Zombie", 20, kOwnHead, ""},
        {R"({"version": 1, "fighters": [{"template": "Fighter", "push": 30}]})", "Elite3", 30,
         kOwnHead, ""},
        {"{\"version\": 1, \"fighters\": [", "Fighter0", kBuiltIn.push, kOwnHead, "is broken at"},
        {R"({"version": 2, "fighters": []})", "Fighter0", kBuiltIn.push, kOwnHead, "not version 1"},
        // The zombie's row is damaged: the zombie takes the built-in tuning, not the fighters'.
        {R"({"version": 1, "fighters": [{"template": "Fighter", "push": 30},
             {"template": "Zombie", "push": 20, "mass": {"head": 0}}]})",
         "Zombie", kBuiltIn.push, kOwnHead, "fighters[1].mass.head"},
        {R"({"version": 1, "fighters": [{"template": "Fighter", "gravityScale": {"tail": 1}}]})",
         "Fighter0", kBuiltIn.push, kOwnHead, "no such limb kind"},
        {R"({"version": 1, "fighters": [{"template": "Fighter", "linearDamping": 1e39}]})",
         "Fighter0", kBuiltIn.push, kOwnHead, "fighters[0].linearDamping"},
        {R"({"version": 1, "fighters": [7]})", "Fighter0", kBuiltIn.push, kOwnHead,
         "fighters[0]: expected an object"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.json);
        eng::Log::takeSinceMark();
        FighterTable table = FighterTable::fromJson(r.json, "test.json");
        const FighterTuning& t = table.forTemplate(r.lookup);
        EXPECT_FLOAT_EQ(t.push, r.push);
        EXPECT_FLOAT_EQ(t.gravityScale[size_t(LimbKind::Head)], r.headGravity);
        std::vector<std::string> lines = eng::Log::takeSinceMark();
        if (std::string(r.logged).empty()) {
            EXPECT_TRUE(lines.empty()) << lines.front();
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("test.json"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(r.logged), std::string::npos) << lines[0];
    }
}

// What the row says is what the rig gets: masses, gravity shares and drag on the limbs, the
// push on the player's steering.
TEST(FighterTable, TheRigIsBuiltFromItsRow) {
    FighterTuning t;
    t.push = 27;
    t.linearDamping = 3;
    t.mass[size_t(LimbKind::LowerLeg)] = 0.4f;
    t.gravityScale[size_t(LimbKind::Head)] = -1.5f;
    eng::World world;
    FighterRig rig = buildFighter(world, FighterDef{}, t);
    auto* head = rig[Limb::Head]->getComponent<eng::Rigidbody>();
    auto* shin = rig[Limb::LegDownL]->getComponent<eng::Rigidbody>();
    EXPECT_FLOAT_EQ(head->gravityScale(), -1.5f);
    EXPECT_NEAR(shin->mass(), 0.4f, 1e-4f);
    EXPECT_FLOAT_EQ(shin->gravityScale(), t.gravityScale[size_t(LimbKind::LowerLeg)]);
    EXPECT_FLOAT_EQ(rig.root->getComponent<hf::move>()->Speed, 27);
}

}  // namespace
}  // namespace content
