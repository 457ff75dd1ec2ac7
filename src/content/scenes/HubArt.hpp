#pragma once
#include "engine/render/Texture.hpp"

// The hub's pictures, painted once and shared: white glyphs with a dark rim for the buttons (the
// button's colour shows around them), the gift boxes of the daily bonus and a few ornaments.
namespace content::hubart {

enum class Icon {
    Gear,
    Power,
    Cart,
    CoinStack,
    Video,
    Play,
    Trophy,
    Person,
    TwoPeople,
    Wifi,
    Music,
    Speaker,
    Drop,
    Stick,
    Globe,
    Back,
    Forward,
    Check,
    Plus,
    Minus,
    Pencil,
    Shirt,
    Sword,
    Bolt,
    Landscape,
};
eng::TexturePtr icon(Icon kind);

// The Russian flag and the globe that stands for every other language.
eng::TexturePtr flagRussian();

// A gift box in one of four colours, without its lid, and the lid on its own.
eng::TexturePtr giftBox(int colour);
eng::TexturePtr giftLid(int colour);
// A soft round burst of light, for what has just been revealed.
eng::TexturePtr glow();

}  // namespace content::hubart
