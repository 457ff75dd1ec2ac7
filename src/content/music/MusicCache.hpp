#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/music/MusicScore.hpp"
#include "engine/audio/AudioClip.hpp"

// A rendered track kept on disk, so that a later start plays it without synthesising it again.
// The file holds the 16-bit samples under a key made from the score's text, the sample rate and
// the renderer's version: a file whose key, size or checksum does not match is stale or damaged,
// and is read as absent (the caller renders the track anew and writes the file over it).
namespace content::music {

// Bump when the renderer's sound changes for the same score, so old caches are not played.
inline constexpr uint32_t kRenderVersion = 2;

// `tuneCents` as render takes it; a track kept at another tuning is stale.
uint64_t cacheKey(std::string_view scoreText, std::string_view track, int sampleRate,
                  double tuneCents = 0);

struct CachedTrack {
    std::vector<int16_t> samples;
    std::string problem;  // why the file was not used; empty when it was, or when there is none
};

// The samples kept under `key`; empty samples when there is no usable file.
CachedTrack readTrackCache(const std::filesystem::path& file, uint64_t key);
// Writes beside the file and renames it into place, so a reader never sees half a file. The
// error, if any; empty on success.
std::string writeTrackCache(const std::filesystem::path& file, uint64_t key,
                            const std::vector<int16_t>& samples);

// A track ready to play, and what the main thread should log about how it was made (the log is
// not a worker's to write).
struct MadeTrack {
    std::shared_ptr<const eng::AudioClip> clip;
    std::vector<std::string> lines;
};

// The track from its kept file in `folder` when that holds this score's samples, else rendered
// and kept there (no folder: rendered, not kept). A null clip when `stop` was set halfway, or when
// the score renders to nothing.
MadeTrack makeTrack(const Score& score, std::string_view scoreText, const std::string& track,
                    int sampleRate, double tuneCents, const std::filesystem::path& folder,
                    const std::atomic<bool>* stop = nullptr);

}  // namespace content::music
