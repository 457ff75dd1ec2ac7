#pragma once

namespace eng {

class World;
class Camera;
class Renderer;

// Draws the live, visible sprites of the world as the camera sees them, lowest sorting order
// first; equal orders keep creation order.
void drawSprites(const World& world, const Camera& camera, Renderer& renderer);

}  // namespace eng
