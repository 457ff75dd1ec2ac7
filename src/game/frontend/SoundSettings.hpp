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

// The gain for a slider's position from 0 to 1, so that the slider follows how loud the sound
// seems rather than its amplitude: every halving of the position halves the loudness, which the
// ear hears at 10 dB down (50 % is -10 dB, 25 % -20 dB), and 0 is silence.
float volumeGain(float fraction);

// Puts both stored levels on the world's audio device; nothing without a device.
void applySoundVolumes(eng::World& world);

}  // namespace hf
