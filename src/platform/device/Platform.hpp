#pragma once
#include <optional>
#include <string_view>

namespace plat::device {

// The system the game runs on, as the purchase and store code asks about it.
enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, IPhonePlayer, Android };

RuntimePlatform currentPlatform();
std::string_view platformName(RuntimePlatform platform);  // "LinuxPlayer", "Android", ...
bool isApplePlatform(RuntimePlatform platform);
// Tests (and a port) stand in another platform; nullopt goes back to the real one.
void overridePlatform(std::optional<RuntimePlatform> platform);

}  // namespace plat::device
