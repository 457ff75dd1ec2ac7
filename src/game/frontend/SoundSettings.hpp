#pragma once
#include <string_view>

namespace eng {
class ProgressStore;
class World;
}  // namespace eng

namespace hf {

// The audio device's mixer groups the game uses: the music player's and every other sound's.
inline constexpr int kEffectsGroup = 0;
inline constexpr int kMusicGroup = 1;

// A stored sound level, "MusicVolume" or "SFXVolume", as a percentage 0..100. Absent (a fresh
// install, or progress from before the levels existed) it is full volume; a stored value outside
// the range is clamped.
int storedVolume(const eng::ProgressStore* store, std::string_view key);

// Puts both stored levels on the world's audio device; nothing without a device.
void applySoundVolumes(eng::World& world);

}  // namespace hf
