#pragma once

namespace eng {

class World;
class Renderer;

// Draws every live canvas over what is already drawn, in the order of layoutUI.
void drawUI(const World& world, Renderer& renderer);

}  // namespace eng
