#pragma once
#include <string>
#include <string_view>

namespace eng {
class PageStack;
}

namespace hf {

// The hub's pages, by the names of their objects: the page stack finds them by these.
namespace hubpage {
inline constexpr const char* kMain = "PanelMain";
inline constexpr const char* kPlay = "PlayMenu";
inline constexpr const char* kOnePlayer = "PanelMenu1P";
inline constexpr const char* kTwoPlayers = "PanelMenu2P";
inline constexpr const char* kFighters = "Panel2Player";
inline constexpr const char* kFriend = "PanelFriend";  // the duel with a friend: host or join
inline constexpr const char* kCampaign = "PanelLVL";
inline constexpr const char* kSettings = "PanelSettings";
inline constexpr const char* kControls = "PanelControls";
inline constexpr const char* kShop = "PanelShop";
inline constexpr const char* kShopSkins = "PanelSkin";
inline constexpr const char* kShopWeapons = "PanelWeapon";
inline constexpr const char* kShopBoosters = "PanelBusters";
inline constexpr const char* kCoinPacks = "PanelDonate";
inline constexpr const char* kVideoOffer = "PanelShowAds";
inline constexpr const char* kFirstCoins = "PanelFirstCoins";
inline constexpr const char* kLanguage = "PanelLanguage";
inline constexpr const char* kNoInternet = "PanelNoEnternet";
inline constexpr const char* kConnecting = "PanelConnecting";
inline constexpr const char* kExit = "PanelExit";
}  // namespace hubpage

// The hub's ways between its pages. A page opens alone, in place of all that shows (the shop
// with one of its tabs over its frame); an overlay opens over what shows and closes by itself.
// The daily bonus is neither: it stays over whatever opens until it is taken.
void showAlone(eng::PageStack& pages, std::string_view page, std::string_view with = {});
void showOver(eng::PageStack& pages, std::string_view overlay);
void closePage(eng::PageStack& pages, std::string_view page);
// Back on any page asks whether to quit; on that question it goes back to the main page.
void hubBack(eng::PageStack& pages);

// Before leaving the hub for a detour that ends in it again (the settings' privacy screens):
// the next hub start opens on `page`, where the player left it, instead of on the main page.
void comeBackTo(std::string_view page);
// The page a hub starting now opens on, and the request cleared.
std::string takeOpeningPage();

}  // namespace hf
