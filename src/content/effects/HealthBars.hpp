#pragma once
#include <string>

#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/ui/UIRect.hpp"

namespace eng {
class GameObject;
class World;
}  // namespace eng
namespace hf {
class AIHealthIMG;
}

namespace content {

// A screen health bar under `parent` (a canvas or a panel): a dark rounded frame with a glossy
// fill inside. Returns the fill object, whose Image fills from the left; the caller adds the
// display that drives it (SideHealth or HealthPlayerSlider).
eng::GameObject& buildHealthBar(eng::World& world, eng::GameObject& parent,
                                const eng::RectDef& rect, eng::Color fill,
                                std::string name = "HealthBar");

// The small bar an enemy carries above its head, a child of the enemy's root so that its
// AIHealthIMG finds the EnemyHealth there; it follows `head` and stays level.
hf::AIHealthIMG& buildEnemyHealthBar(eng::World& world, eng::GameObject& enemy,
                                     eng::ObjectRef head);

}  // namespace content
