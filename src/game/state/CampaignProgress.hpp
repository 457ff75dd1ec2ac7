#pragma once

namespace eng {
class ProgressStore;
}

// What the stored star keys say about the campaign as a whole. Every win writes its level's star
// key (1 to 3), and that key is the only record that tells the same-numbered levels of different
// sets apart: the level-passed keys and "CountPassedLVL" are shared by all five sets.
namespace hf::campaign {

inline constexpr int kLevelCount = 50;  // five sets of ten
inline constexpr int kMostStars = 3 * kLevelCount;

// The stars stored for one level, 0 when it was never won; a value outside 1..3 (a damaged or
// foreign store) counts as won with no star shown.
int starsOf(const eng::ProgressStore& store, int set, int level);
bool won(const eng::ProgressStore& store, int set, int level);

// Levels won out of the 50, from the star keys: the progress the one-player menu shows.
int wonLevelCount(const eng::ProgressStore& store);
// Stars earned in one set (0..30) and in the whole campaign (0..150).
int starsInSet(const eng::ProgressStore& store, int set);
int starsInCampaign(const eng::ProgressStore& store);

}  // namespace hf::campaign
