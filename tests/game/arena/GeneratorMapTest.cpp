#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../combat/CombatFixture.hpp"
#include "content/pickups/Pickups.hpp"
#include "game/arena/GeneratorMap.hpp"

namespace hf::test {
namespace {

// Stand-in block templates whose copies carry their kind in the tag.
class Generator : public CombatWorld {
  protected:
    void SetUp() override {
        CombatWorld::SetUp();
        // The lambda takes the pointer by value because it runs long after this loop has moved on,
        // and the string literals it points to last for the whole program.
        for (const char* kind : {"GrassS", "Grass", "Rock", "Gold"})
            world.registerTemplate(kind, [kind](eng::World& w) -> eng::GameObject& {
                eng::GameObject& o = w.create(kind);
                o.setTag(kind);
                return o;
            });
    }
    GeneratorMap& generator(int countX, int countY, eng::Vec2 start, eng::Vec2 step,
                            std::vector<std::string> layout = {}) {
        eng::GameObject& o = world.create("Map");
        auto& map = o.addComponent<GeneratorMap>();
        map.layout = std::move(layout);
        map.GrassS = "GrassS";
        map.Grass = "Grass";
        map.Rock = "Rock";
        map.Gold = "Gold";
        map.countX = countX;
        map.countY = countY;
        map.startPosX = start.x;
        map.startPosY = start.y;
        map.outX = step.x;
        map.outY = step.y;
        // The blocks are expected after this one frame, so every field has to be set before it.
        frames(1);
        return map;
    }
};

TEST_F(Generator, FiveBySixGridIsNamedPlacedAndLayeredByRow) {
    // The start point is not itself a cell, as the first block is already one step away: (2 + 1.5,
    // 3 - 0.5) = (3.5, 2.5). The last one, in column 4 and row 5, lands at (2 + 5 * 1.5, 3 - 6 *
    // 0.5) = (9.5, 0).
    const eng::Vec2 start{2, 3}, step{1.5f, 0.5f};
    GeneratorMap& map = generator(5, 6, start, step);
    ASSERT_EQ(map.gameObject().children().size(), 30u);
    EXPECT_EQ(map.id, 30);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 5; ++c) {
            // The grid is indexed by column first, while the names count along each row from 1:
            // column 2 of row 1 is 1 * 5 + 2 + 1, so Block_8.
            eng::GameObject* b = map.gird[size_t(c)][size_t(r)].get();
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->name(), "Block_" + std::to_string(r * 5 + c + 1));
            EXPECT_EQ(b->parent(), &map.gameObject());
            EXPECT_FLOAT_EQ(b->position().x, start.x + float(c + 1) * step.x);
            EXPECT_FLOAT_EQ(b->position().y, start.y - float(r + 1) * step.y);
            const std::string& kind = b->tag();
            // The top row is fixed, the next two are plain grass, row 3 mixes grass with rock, and
            // the rows below hold rock or gold.
            std::set<std::string> allowed = r == 0   ? std::set<std::string>{"GrassS"}
                                            : r < 3  ? std::set<std::string>{"Grass"}
                                            : r == 3 ? std::set<std::string>{"Grass", "Rock"}
                                                     : std::set<std::string>{"Rock", "Gold"};
            EXPECT_TRUE(allowed.contains(kind)) << "row " << r << ": " << kind;
        }
}

TEST_F(Generator, MixedRowIsHalfRockAndDeepRowsAFifthGold) {
    // The width is there for the statistics. Row 3 gives 200 even draws, so about 100 rocks with a
    // standard deviation near 7. Rows 4 and 5 give 400 draws at one in five, so about 80 golds
    // with a deviation of 8. A margin of 25 is over three deviations in both cases.
    GeneratorMap& map = generator(200, 6, {0, 0}, {1, 1});
    std::map<std::string, int> mixed, deep;
    for (int c = 0; c < 200; ++c) {
        ++mixed[map.gird[size_t(c)][3]->tag()];
        for (int r = 4; r < 6; ++r) ++deep[map.gird[size_t(c)][size_t(r)]->tag()];
    }
    EXPECT_NEAR(mixed["Rock"], 100, 25);
    // The two kinds must add up to the number of cells, which rules out a third kind.
    EXPECT_EQ(mixed["Rock"] + mixed["Grass"], 200);
    EXPECT_NEAR(deep["Gold"], 80, 25);
    EXPECT_EQ(deep["Gold"] + deep["Rock"], 400);
}

// A fixed field: its letters decide their cells; a '?', a short row and the rows beyond the
// layout are drawn by their row's rule.
TEST_F(Generator, ALayoutFixesItsCellsAndLeavesTheRestToTheDraw) {
    // In the letters, g is Grass, S is GrassS, r is Rock and G is Gold, so case matters. A letter
    // also overrides the row's rule, as the gold in rows 0 and 1 shows.
    GeneratorMap& map = generator(4, 6, {0, 0}, {1, 1}, {"gSrG", "GGGG", "?rg", "", "rrGr"});
    auto kind = [&map](int c, int r) { return map.gird[size_t(c)][size_t(r)]->tag(); };
    // This table is read row first, the opposite of the helper above, which takes the column
    // first.
    const std::vector<std::vector<std::string>> fixed = {{"Grass", "GrassS", "Rock", "Gold"},
                                                         {"Gold", "Gold", "Gold", "Gold"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(kind(c, r), fixed[size_t(r)][size_t(c)]) << c << r;
    EXPECT_EQ(kind(0, 2), "Grass") << "drawn: row 2 is grass";
    EXPECT_EQ(kind(1, 2), "Rock");
    EXPECT_EQ(kind(2, 2), "Grass");
    EXPECT_EQ(kind(3, 2), "Grass") << "beyond the short row: drawn";
    for (int c = 0; c < 4; ++c) {
        std::string mixed = kind(c, 3);
        EXPECT_TRUE(mixed == "Grass" || mixed == "Rock") << "the empty row is drawn: " << mixed;
        std::string deep = kind(c, 5);
        EXPECT_TRUE(deep == "Gold" || deep == "Rock") << "below the layout: " << deep;
    }
    EXPECT_EQ(kind(2, 4), "Gold");
    EXPECT_EQ(kind(0, 4), "Rock");
}

TEST_F(Generator, NoCountsNoBlocks) {
    // A zero or negative count on either axis has to give an empty map, and the id then stays at
    // 0.
    for (auto [x, y] : {std::pair{0, 4}, std::pair{4, 0}, std::pair{-2, 3}, std::pair{3, -1}}) {
        GeneratorMap& map = generator(x, y, {0, 0}, {1, 1});
        EXPECT_TRUE(map.gameObject().children().empty()) << x << " by " << y;
        EXPECT_EQ(map.id, 0);
    }
}

TEST_F(Generator, BlockMapTemplateIsCentredUnderTheFloorLine) {
    content::registerPickupTemplates(world);
    eng::GameObject* map = world.instantiate(content::pickups::kBlockMap);
    ASSERT_NE(map, nullptr);
    frames(1);
    const auto& blocks = map->children();
    ASSERT_EQ(blocks.size(), 72u);
    // The starting values lie far outside any block, so the first block replaces all three.
    float left = 1e9f, right = -1e9f, top = -1e9f;
    for (const eng::GameObject* b : blocks) {
        left = std::min(left, b->position().x);
        right = std::max(right, b->position().x);
        top = std::max(top, b->position().y);
    }
    // Positions are block centres, so equal distances of the outermost centres from x = 0 mean
    // that the grid is centred.
    EXPECT_FLOAT_EQ(left, -right);
    EXPECT_FLOAT_EQ(top, -0.5f) << "the top row's upper edge lies on y = 0";
}

}  // namespace
}  // namespace hf::test
