#pragma once
#include <vector>

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

struct LevelProp;

// Copies a prop's template into the arena at its place and turn, and hands a mover its path.
// A template that does not exist is logged and left out: the level still plays without it.
eng::GameObject* placeProp(eng::World& world, const LevelProp& prop);
void placeProps(eng::World& world, const std::vector<LevelProp>& props);

}  // namespace content
