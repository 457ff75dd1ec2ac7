#pragma once

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace hf {

class EnemyHealth;

// Whose health a touched limb stands for, as the hazards and weapons that hurt limbs read it.

// A limb of a player fighter: tagged "PlayerBody" or, for the one-player head, "Player".
bool isPlayerLimb(const eng::GameObject& limb);

// The EnemyHealth on the limb or its parents; null for anything that is no enemy's.
EnemyHealth* enemyOfLimb(const eng::GameObject& limb);
// The enemy whose limb (tagged "AIBody") `touched` is, while it still lives; null for anything
// else, for a dead enemy and for an empty handle.
EnemyHealth* livingEnemyOf(const eng::GameObject* touched);

// In the two-player form a fighter is side one when the P1 on it (or its parents) is enabled;
// every other player fighter counts as side two.
bool drivenByP1(const eng::GameObject& limb);
int& twoPlayerHealth(const eng::GameObject& limb);  // match().p1Health or match().p2Health

// The health a player limb draws on: the side's health in the match state in two-player mode, else
// the iHealth of the PlayerHealth on the limb or its parents; null when one-player and there is
// none.
int* playerLimbHealth(const eng::GameObject& limb);

}  // namespace hf
