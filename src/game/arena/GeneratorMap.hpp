#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// Lays out the gold mode's diggable ground when the scene starts: `countY` rows of `countX` blocks
// below the start point, grass on top, a mixed band of rock and grass, then rock veined with gold.
// Blocks are copies of the four templates, placed in world coordinates, named `objName` plus a
// running number and kept as children of the generator. A scene may fix the field instead: each
// letter of `layout` (row by row from the top) names the block of its cell, and a '?' or a cell
// beyond the layout is drawn as above.
class GeneratorMap : public eng::Component {
  public:
    std::string GrassS, Grass, Rock, Gold;  // block template names
    float startPosX = 0, startPosY = 0;     // the block of row 0, column 0 sits one step beyond
    float outX = 1, outY = 1;               // spacing to the right and downwards
    int countX = 0, countY = 0;
    std::string objName = "Block_";
    int id = 0;  // number of the last block made
    // gird[c][r]: the block of column c, row r; empty once that block is destroyed.
    std::vector<std::vector<eng::ObjectRef>> gird;
    int k = 0, l = 0;  // the last draws for the mixed band and the deep rows
    // 'S' surface grass, 'g' grass, 'r' rock, 'G' gold, '?' drawn.
    std::vector<std::string> layout;
    static constexpr std::string_view kLayoutLetters = "SgrG?";

    void onStarted() override;

  private:
    const std::string& templateForRow(int row);
    const std::string& templateForCell(int row, int column);
};

}  // namespace hf
