#pragma once
#include <filesystem>
#include <string>

namespace plat::files {

// The folder the game keeps the player's progress and its log in (unless --data-dir names
// another): SDL's preference folder for `app`, which is the app's own storage on a phone. On a
// Linux desktop it must stay where every earlier version kept it, by the XDG rule:
// $XDG_DATA_HOME/<app> when that is an absolute path, else $HOME/.local/share/<app>, else under
// the home folder of the user's account entry. SDL agrees whenever XDG_DATA_HOME is absolute, or
// unset with HOME set; it is asked only then, since otherwise it would answer (and create) a
// folder relative to wherever the game was started, or "/<app>" for an empty XDG_DATA_HOME.
// Empty when no folder can be found.
std::filesystem::path userDataFolder(const std::string& app);

// The XDG rule alone, as described above; empty without any home folder.
std::filesystem::path xdgDataFolder(const std::string& app);

}  // namespace plat::files
