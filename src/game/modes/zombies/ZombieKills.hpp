#pragma once
#include <string_view>

namespace hf {

// The kill counter of the zombie game whose scene this is: the two-player game's
// ("Zom2PModeUI.CountAIDes") in "2PModeZombie", the one-player game's ("InvModeUIMenu.CountAIDes")
// anywhere else. A kill always counts for the game on screen, whatever the campaign's "2PMode"
// switch says.
int& zombieKillCounter(std::string_view scene);

}  // namespace hf
