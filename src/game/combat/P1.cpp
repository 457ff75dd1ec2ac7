/*
 * Describes fighter one as a Side record and passes it to the DuelFighter constructor; no
 * behaviour is added here.
 */
#include "game/combat/P1.hpp"

#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

// The two head names are those of P2 swapped, so that each side finds the other as its opponent;
// change them in both places together.
P1::P1()
    : DuelFighter(Side{.health = match().p1Health,
                       .speed = 32,
                       .headName = names::kP1Head,
                       .opponentHeadName = names::kP2Head,
                       .stickHorizontal = "Horizontal",
                       .stickVertical = "Vertical",
                       .splitHorizontal = "SplitHorizontal1",
                       .splitVertical = "SplitVertical1",
                       .menuSkinKey = keys::kP1,
                       .humanPlayerCount = 0,
                       .tint = kGreen}) {}

}  // namespace hf
