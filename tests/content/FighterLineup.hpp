#pragma once
// The sixteen skins standing in two rows of eight, drawn headless before the physics moves them.
#include <memory>
#include <string>

#include "content/fighters/Fighters.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"

namespace content::test {

inline constexpr float kLineupSpacing = 1.5f;
inline constexpr float kLineupRowGap = 3.2f;
inline constexpr eng::Color kLineupBackground = eng::Color::rgb(0x5B7FA3);

// Where skin `k` stands (its waist).
inline eng::Vec2 lineupSpot(int k) {
    return {(float(k % 8) - 3.5f) * kLineupSpacing, k < 8 ? kLineupRowGap / 2 : -kLineupRowGap / 2};
}

inline std::unique_ptr<eng::Renderer> renderLineup(eng::World& world, float cameraSize) {
    auto renderer = eng::Renderer::headless(1280, 720);
    renderer->attach(world);
    eng::GameObject& camera = world.create("Main Camera");
    camera.addComponent<eng::Camera>(cameraSize).background = kLineupBackground;
    for (int k = 0; k < kFighterSkinCount; ++k) {
        FighterDef def;
        def.skin = k;
        def.name = "Lineup" + std::to_string(k);
        def.position = lineupSpot(k);
        def.playerScripts = false;
        buildFighter(world, def);
    }
    world.time().timeScale = 0;  // no physics step: they stand as built
    world.runFrame(1.0f / 60);
    return renderer;
}

}  // namespace content::test
