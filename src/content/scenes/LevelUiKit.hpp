#pragma once
#include <string>
#include <string_view>

#include "engine/Math.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIRect.hpp"
#include "game/frontend/Translations.hpp"

namespace eng {
class GameObject;
class World;
}  // namespace eng

// The look shared by a level's panels and controls: dimmed overlays with a card, bold outlined
// labels in the player's language, rounded buttons.
namespace content::levelui {

namespace colour {
inline constexpr eng::Color kInk = eng::Color::rgb(0x1B1B24);
inline constexpr eng::Color kCard = eng::Color::rgb(0x262A40);
inline constexpr eng::Color kCardEdge = eng::Color::rgb(0x11131F);
inline constexpr eng::Color kGold = eng::Color::rgb(0xFFD54F);
inline constexpr eng::Color kRed = eng::Color::rgb(0xFF6B5E);
inline constexpr eng::Color kMuted = eng::Color::rgb(0xB9C0DA);
inline constexpr eng::Color kPrimary = eng::Color::rgb(0xF2A541);
inline constexpr eng::Color kGo = eng::Color::rgb(0x43C463);
inline constexpr eng::Color kSecondary = eng::Color::rgb(0x5B6486);
}  // namespace colour

// A full-screen dim layer that keeps pointers from what lies below; hidden until shown.
eng::GameObject& overlay(eng::World& w, eng::GameObject& canvas, const char* name);
// The centred card of an overlay; `accent` colours its top band.
eng::GameObject& card(eng::World& w, eng::GameObject& overlay, eng::Vec2 size, eng::Color accent);

// A bold outlined label showing translation `id` (nothing to translate when empty).
eng::Text& label(eng::World& w, eng::GameObject& parent, const char* name, const eng::RectDef& at,
                 float fontSize, eng::Color colour, std::string_view id, hf::TextArgs args = {});

// A rounded button whose label is translation `id`, calling `handler` when clicked.
eng::GameObject& button(eng::World& w, eng::GameObject& parent, const char* name,
                        const eng::RectDef& at, std::string_view id, const std::string& handler,
                        eng::Color face = colour::kPrimary);

eng::GameObject& picture(eng::World& w, eng::GameObject& parent, const char* name,
                         const eng::RectDef& at, eng::TexturePtr texture);

// Makes a wallet's payments arrive visibly (see hf::RewardRise): `amount` counts up and coins
// of `coinSize` fly from `from` to `to` (from the wallet's centre) with the sound of coins.
void coinsArrive(eng::World& w, eng::GameObject& wallet, eng::Text& amount, eng::Text& plus,
                 eng::Vec2 from, eng::Vec2 to, float coinSize);

// The wallet in the top-right corner of a result panel, where what the result pays arrives.
eng::GameObject& resultWallet(eng::World& w, eng::GameObject& overlay);

// A rect of `size` whose centre sits `offset` from the parent's centre.
eng::RectDef centred(eng::Vec2 offset, eng::Vec2 size);

}  // namespace content::levelui
