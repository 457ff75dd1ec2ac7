// The level the hub's Continue takes the player to.
#include <map>

#include "content/levels/LevelTable.hpp"
#include "content/levels/Levels.hpp"
#include "engine/ProgressStore.hpp"
#include "game/state/CampaignProgress.hpp"

namespace content {
namespace {

// Open as the level select opens it: the first level of a set always, any other once the level
// before it in the table (of the same set) has been won.
bool isOpen(const eng::ProgressStore& store, const LevelRow& row, int before) {
    return before < 1 || hf::campaign::won(store, row.set, before);
}

}  // namespace

// The first open level not yet won, in campaign order; with all of them won, the first with
// stars still to earn; with every star earned, the first level. The player goes on where the
// campaign still has something to give.
const LevelRow* continueLevel(const eng::ProgressStore* store) {
    const std::vector<LevelRow>& rows = registeredLevels();
    if (rows.empty()) return nullptr;
    if (!store) return &rows.front();
    std::map<int, int> lastOfSet;  // set -> the level before in the table
    const LevelRow* short_of_stars = nullptr;
    for (const LevelRow& row : rows) {
        const int before = lastOfSet.count(row.set) ? lastOfSet[row.set] : 0;
        lastOfSet[row.set] = row.level;
        if (!isOpen(*store, row, before)) continue;
        if (!hf::campaign::won(*store, row.set, row.level)) return &row;
        if (!short_of_stars && hf::campaign::starsOf(*store, row.set, row.level) < 3)
            short_of_stars = &row;
    }
    return short_of_stars ? short_of_stars : &rows.front();
}

}  // namespace content
