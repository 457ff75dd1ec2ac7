#pragma once
#include "game/combat/EnemyHealth.hpp"

namespace eng {
class GameObject;
}

namespace hf {

// The health of the enemy whose limb `touched` is: a collider tagged "AIBody" whose enemy still
// lives. Null for anything else, a dead enemy or a limb without an enemy above it.
EnemyHealth* livingEnemyOf(eng::GameObject* touched);
// True when `touched` is a limb of one of the players' own fighters.
bool isPlayersOwn(const eng::GameObject* touched);

}  // namespace hf
