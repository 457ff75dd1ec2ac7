#pragma once
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.hpp"

namespace content {

// The tracks of data/music.json the game plays: the hub's and the fights'.
inline constexpr std::string_view kMenuTrack = "menu";
inline constexpr std::string_view kFightTrack = "fight";
inline constexpr int kMusicSampleRate = 44100;

// The track synthesised into a looping clip, made on first use and shared afterwards; null (with
// a log line from the reader) when the file has no such track.
std::shared_ptr<const eng::AudioClip> musicClip(std::string_view track);

}  // namespace content
