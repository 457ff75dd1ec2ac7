#pragma once
#include <string_view>

#include "engine/Math.hpp"

namespace content {

inline constexpr int kFighterSkinCount = 16;

// What sits on (or replaces) the round head: every skin has its own.
enum class HeadStyle {
    Plain,
    Spiky,
    Knight,
    Ninja,
    Cap,
    Lumberjack,
    Pirate,
    King,
    Mohawk,
    Afro,
    Viking,
    Robot,
    Luchador,
    Gentleman,
    Cowboy,
    Wizard
};
enum class TorsoStyle {
    Plain,
    Emblem,
    Armor,
    Sash,
    Jersey,
    Plaid,
    Stripes,
    Robe,
    Vest,
    Jacket,  // like the vest, with sleeves
    Collar,
    Panel,
    Bare,
    Suit
};
enum class Mouth { Smile, Grit, Open, Flat, Hidden };

// One look of the fighter. The colours are painted flat; the sprite tint multiplies them, which
// is why skin 0 is all light greys.
struct FighterSkin {
    std::string_view name;
    HeadStyle head;
    TorsoStyle torso;
    Mouth mouth;
    eng::Color skin;    // face, forearms unless gloved
    eng::Color hair;    // hair, beard, or the second colour of the headgear
    eng::Color accent;  // headgear
    eng::Color shirt;   // upper body and sleeves
    eng::Color trim;    // collar, stripes, belt, inner shirt
    eng::Color pants;   // lower body, thighs, top of the shins
    eng::Color shoes;
    eng::Color glove;  // fists
};

// The skin of a number; a number outside 0..15 is logged and gives skin 0.
const FighterSkin& fighterSkin(int skin);

}  // namespace content
