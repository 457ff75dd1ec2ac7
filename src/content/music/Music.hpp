#pragma once
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.hpp"

namespace content {

// The tracks of data/music.json the game plays: the hub's and the fights'.
inline constexpr std::string_view kMenuTrack = "menu";
inline constexpr std::string_view kFightTrack = "fight";
inline constexpr int kMusicSampleRate = 44100;

// How fast the music player plays a track: the hub's faster than written.
float playbackPitch(std::string_view track);

// The track synthesised into a looping clip, made on first use and shared afterwards; null (with
// a log line from the reader) when the file has no such track. It is tuned so that at its playback
// pitch it sounds on concert pitch, in tune with the interface's sounds.
std::shared_ptr<const eng::AudioClip> musicClip(std::string_view track);

}  // namespace content
