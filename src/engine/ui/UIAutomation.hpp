#pragma once
#include <string>
#include <string_view>

namespace eng {

class World;

// Clicks the Button on the active object with this name, as a player would: false with a log
// line (and the reason in `error`) when there is no such active object, it has no button, or the
// button is disabled, not interactable or not under a live canvas.
bool clickButton(World& world, std::string_view objectName, std::string* error = nullptr);

}  // namespace eng
