/*
 * Describes fighter two as a Side record for the DuelFighter constructor, with its own axis names,
 * skin key and tint.
 */
#include "game/combat/P2.hpp"

#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

// The push is a little stronger than fighter one's, 35 against 32. The head names mirror those in
// P1, so a rename must reach both.
P2::P2()
    : DuelFighter(Side{.health = match().p2Health,
                       .speed = 35,
                       .headName = names::kP2Head,
                       .opponentHeadName = names::kP1Head,
                       .stickHorizontal = "Horizontal2",
                       .stickVertical = "Vertical2",
                       .splitHorizontal = "SplitHorizontal2",
                       .splitVertical = "SplitVertical2",
                       .menuSkinKey = keys::kP2,
                       .humanPlayerCount = 1,
                       .tint = kRed}) {}

}  // namespace hf
