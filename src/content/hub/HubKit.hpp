#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "content/scenes/HubArt.hpp"
#include "content/scenes/LevelUiKit.hpp"
#include "engine/Math.hpp"
#include "engine/ui/UIRect.hpp"

namespace eng {
class GameObject;
class Text;
class World;
}  // namespace eng

namespace hf {
class MainMenuController;
}

// The hub's pieces, in the look of the level panels (the same colours, cards and outlined
// labels) with the bigger controls a menu wants.
namespace content::hub {

namespace colour = levelui::colour;
using levelui::centred;

// What every page builder needs.
struct Hub {
    eng::World& world;
    eng::GameObject& canvas;
    hf::MainMenuController& menu;
    std::vector<eng::GameObject*> layers = {};  // every page's full-screen layer, in order
};

// "MainMenuController.<handler>".
std::string menuHandler(std::string_view handler);

// A page: a full-screen layer (dim when `dim`) holding a card of `size` with a title along its
// top; hidden until the page stack shows it. Returns the card; the page is its parent.
eng::GameObject& page(Hub& hub, const char* name, eng::Vec2 size, eng::Color accent,
                      std::string_view titleId, bool dim = true);

// A thumb's height for a button on an upright phone: 40 px at 360x640.
inline constexpr float kTallButtonHeight = 80;
// The landscape placement moved by `by` on an upright phone.
eng::GameObject& tallMoved(eng::GameObject& element, eng::Vec2 by);
// A page's card on an upright phone: `size`, centred, with its title across the new top.
void tallCard(eng::GameObject& card, eng::Vec2 size);

// A label in the player's language (nothing when `id` is empty).
eng::Text& text(Hub& hub, eng::GameObject& parent, const char* name, const eng::RectDef& at,
                float fontSize, eng::Color colour, std::string_view id, hf::TextArgs args = {});

// A rounded button with its label, calling a registered handler.
eng::GameObject& button(Hub& hub, eng::GameObject& parent, const char* name, const eng::RectDef& at,
                        std::string_view labelId, const std::string& handler,
                        eng::Color face = colour::kPrimary);

// A wide button with an icon on its left and the label in the rest of it.
eng::GameObject& iconLabelButton(Hub& hub, eng::GameObject& parent, const char* name,
                                 const eng::RectDef& at, hubart::Icon icon,
                                 std::string_view labelId, const std::string& handler,
                                 eng::Color face);

// A round button showing an icon.
eng::GameObject& iconButton(Hub& hub, eng::GameObject& parent, const char* name,
                            const eng::RectDef& at, hubart::Icon icon, const std::string& handler,
                            eng::Color face = colour::kSecondary);

// A tall tile: an icon over a label, the whole of it one button.
eng::GameObject& tile(Hub& hub, eng::GameObject& parent, const char* name, const eng::RectDef& at,
                      hubart::Icon icon, std::string_view labelId, const std::string& handler,
                      eng::Color face);

// A picture without a button.
eng::GameObject& picture(Hub& hub, eng::GameObject& parent, const char* name,
                         const eng::RectDef& at, eng::TexturePtr texture);

// A wallet: a dark pill with the coin and a number the controller writes every frame.
eng::Text& wallet(Hub& hub, eng::GameObject& parent, const char* name, const eng::RectDef& at);

}  // namespace content::hub
