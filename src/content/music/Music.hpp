#pragma once
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.hpp"

namespace content {

// The tracks of data/music.json the game plays: the hub's and the fights'.
inline constexpr std::string_view kMenuTrack = "menu";
inline constexpr std::string_view kFightTrack = "fight";
inline constexpr int kMusicSampleRate = 44100;

// Synthesising a track takes some 200 ms, far more than a frame: tracks are made on a worker
// thread and, with a cache folder set, kept there for the next start (see MusicCache.hpp).

// Where rendered tracks are kept between runs (the data folder); none renders them every run.
void setMusicCacheFolder(std::filesystem::path folder);
// How fast the music player plays a track: the hub's faster than written.
float playbackPitch(std::string_view track);
// The track as a looping clip once it is made, shared afterwards; null while it is still being
// made (ask again next frame), and null for good (with a log line) when the file has no such track.
// A track is made when first asked for, not before: rendering one takes some 15 MB for a moment,
// and a run that never goes back to the hub needs only the fights'. It is tuned so that at its
// playback pitch it sounds on concert pitch, in tune with the interface's sounds.
std::shared_ptr<const eng::AudioClip> musicClip(std::string_view track);
// Tests that listen to the music in the frame they start it have each track made on the spot.
void setMusicMadeAtOnce(bool atOnce);

}  // namespace content
