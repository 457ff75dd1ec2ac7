#pragma once
// Internal to the fighter art: shared painting helpers and the head painter.
#include <functional>
#include <vector>

#include "content/fighters/FighterSkins.hpp"
#include "engine/render/Texture.hpp"

namespace content::paint {

inline constexpr eng::Color kInk = eng::Color::rgb(0x1B1B24);
inline constexpr float kOutline = 6;  // the bold silhouette line, in texture pixels
inline constexpr float kLine = 3;     // inner lines: hairlines, folds, seams

// Darker (k < 1) or lighter (k > 1, towards white) of the same hue.
eng::Color shade(eng::Color c, float k);
eng::Color mix(eng::Color a, eng::Color b, float t);
// Points of an elliptic arc in texture pixels (y down): 0 degrees is right, 90 is down.
std::vector<eng::Vec2> arc(eng::Vec2 centre, eng::Vec2 radii, float fromDegrees, float toDegrees,
                           int count);
// Fills a shape and draws its edge in ink, so that details read inside the silhouette.
void inked(eng::Texture& t, const eng::Shape& shape, eng::Color fill, float line = kLine);
// Paints `layer` through the coverage of `clip`, so that patterns, stripes and tears stay inside
// the garment they are on.
void clipped(eng::Texture& t, const eng::Shape& clip,
             const std::function<void(eng::Texture&)>& layer);
// The side away from the light (the back, -x) a little darker, for volume.
void backShade(eng::Texture& t, const eng::Shape& shape, eng::Rect r, eng::Color base);
// A five-pointed star.
std::vector<eng::Vec2> star(eng::Vec2 centre, float outer, float inner);
// A bruise: a purple blotch with a darker heart, clipped to nothing (keep it inside the art).
void bruise(eng::Texture& t, eng::Vec2 at, eng::Vec2 radii);
// A red scratch of a few strokes.
void scratch(eng::Texture& t, eng::Vec2 from, eng::Vec2 to);

// Paints the head of `skin` centred at `c` with radius `r`, facing right.
void head(eng::Texture& t, eng::Vec2 c, float r, const FighterSkin& skin, bool bruised);

}  // namespace content::paint
