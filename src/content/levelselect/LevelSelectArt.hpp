#pragma once
#include "engine/Math.hpp"
#include "engine/render/Texture.hpp"

// The pictures of the level select and the end of the campaign, painted once and shared.
namespace content::selectart {

eng::TexturePtr padlock();  // a closed padlock: the lock of sets and levels
eng::TexturePtr crown();    // the mark of a set's boss level
eng::TexturePtr backArrow();
eng::TexturePtr trophy();

// Each set's own colours, matching the backdrop of its world: the face of its buttons and the
// accent of its panel.
struct SetColours {
    eng::Color face, edge, accent;
};
SetColours setColours(int set);  // set 1..5

}  // namespace content::selectart
