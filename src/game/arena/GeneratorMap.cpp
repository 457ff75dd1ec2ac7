/*
 * Fills a grid with block copies at scene start. onStarted walks it row by row, and
 * templateForCell names each block's template from the fixed layout or, failing that, from
 * templateForRow's draw by depth.
 */
#include "game/arena/GeneratorMap.hpp"

#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"

namespace hf {
namespace {

constexpr int kSurfaceRows = 3;  // the surface row and two of grass under it
constexpr int kMixedRow = 3;     // rock or grass, even odds
constexpr int kGoldFrom = 8;     // of a 0..9 draw in the deep rows: 8 and 9 are gold

}  // namespace

const std::string& GeneratorMap::templateForRow(int row) {
    if (row == 0) return GrassS;
    if (row < kSurfaceRows) return Grass;
    if (row == kMixedRow) {
        // The upper bound is exclusive, so k is 0 or 1; below, l is 0 to 9 and gold comes up two
        // times in ten.
        k = eng::Random::range(0, 2);
        return k == 1 ? Rock : Grass;
    }
    l = eng::Random::range(0, 10);
    return l >= kGoldFrom ? Gold : Rock;
}

// A cell outside the layout reads as '?', and any unlisted letter is drawn by row as well.
const std::string& GeneratorMap::templateForCell(int row, int column) {
    char letter = size_t(row) < layout.size() && size_t(column) < layout[size_t(row)].size()
                      ? layout[size_t(row)][size_t(column)]
                      : '?';
    switch (letter) {
        case 'S':
            return GrassS;
        case 'g':
            return Grass;
        case 'r':
            return Rock;
        case 'G':
            return Gold;
        default:
            return templateForRow(row);
    }
}

void GeneratorMap::onStarted() {
    id = 0;
    gird.assign(size_t(countX > 0 ? countX : 0),
                std::vector<eng::ObjectRef>(size_t(countY > 0 ? countY : 0)));
    const float firstX = startPosX;
    // Both positions step before placing: from startPosX 0 with outX 1 the columns stand at 1, 2,
    // 3. X is reset after each row, while startPosY stays at the last row.
    for (int r = 0; r < countY; ++r) {
        startPosY -= outY;
        for (int c = 0; c < countX; ++c) {
            // Counted before the block is made, so a failed one leaves a gap and the numbers still
            // match the cells.
            ++id;
            startPosX += outX;
            eng::GameObject* block = world().instantiate(templateForCell(r, c),
                                                         {startPosX, startPosY}, 0, &gameObject());
            if (!block) continue;  // the world has logged the unknown template
            block->setName(objName + std::to_string(id));
            gird[size_t(c)][size_t(r)] = block;
        }
        startPosX = firstX;
    }
}

}  // namespace hf
