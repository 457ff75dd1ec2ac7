/*
 * Gets a track ready to play, from samples kept on disk when they still fit and by rendering the
 * score when they do not. makeTrack derives a key from everything that shapes the sound and asks
 * readTrackCache for samples under it. On a miss it renders, then hands the 16-bit samples to
 * writeTrackCache under the same key. Nothing here logs: problems travel back as text in the
 * result, since the caller may be on a worker thread.
 */
#include "content/music/MusicCache.hpp"

#include "content/music/MusicRender.hpp"
#include "engine/audio/Synth.hpp"

#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <system_error>

namespace content::music {
namespace {

constexpr std::array<char, 8> kMagic = {'H', 'F', 'T', 'R', 'A', 'C', 'K', '1'};
// Ten minutes at 48 kHz: far longer than any loop, and a bound on what a damaged size may ask.
constexpr uint64_t kMaxSamples = uint64_t(48000) * 600;

// Written and read as raw memory, so the order and sizes of these fields are the file's layout: 8
// + 3 * 8 = 32 bytes, with the samples straight after.
struct Header {
    std::array<char, 8> magic = kMagic;
    uint64_t key = 0;
    uint64_t count = 0;
    uint64_t checksum = 0;
};

// Passing an earlier result as `h` continues that hash, which is how cacheKey joins several pieces
// into one.
uint64_t fnv1a(const void* data, size_t bytes, uint64_t h = 14695981039346656037ull) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

uint64_t checksumOf(const std::vector<int16_t>& samples) {
    return fnv1a(samples.data(), samples.size() * sizeof(int16_t));
}

}  // namespace

uint64_t cacheKey(std::string_view scoreText, std::string_view track, int sampleRate,
                  double tuneCents) {
    uint64_t h = fnv1a(scoreText.data(), scoreText.size());
    h = fnv1a(track.data(), track.size(), h);
    // The tuning counts in thousandths of a cent, so -15.641 cents enters as -15641 and rounding
    // noise below that does not make a kept file stale.
    const uint32_t numbers[3] = {uint32_t(sampleRate), kRenderVersion,
                                 uint32_t(int32_t(std::lround(tuneCents * 1000)))};
    return fnv1a(numbers, sizeof numbers, h);
}

CachedTrack readTrackCache(const std::filesystem::path& file, uint64_t key) {
    CachedTrack out;
    std::error_code ec;
    // A missing file is the ordinary first run: both fields stay empty and makeTrack has nothing
    // to report.
    if (!std::filesystem::exists(file, ec)) return out;
    std::ifstream in(file, std::ios::binary);
    Header h;
    const auto size = std::filesystem::file_size(file, ec);
    if (!in || ec || size < sizeof h || !in.read(reinterpret_cast<char*>(&h), sizeof h)) {
        out.problem = "too short to hold a track";
        return out;
    }
    // The count is held against kMaxSamples before it is multiplied or used for the resize, so a
    // damaged header can neither overflow the size check nor ask for huge memory.
    if (h.magic != kMagic) {
        out.problem = "not a track cache";
    } else if (h.key != key) {
        out.problem = "made from another score or renderer";
    } else if (h.count == 0 || h.count > kMaxSamples ||
               size != sizeof h + h.count * sizeof(int16_t)) {
        out.problem = "its size does not match its header";
    } else {
        out.samples.resize(size_t(h.count));
        in.read(reinterpret_cast<char*>(out.samples.data()),
                std::streamsize(out.samples.size() * sizeof(int16_t)));
        if (!in || checksumOf(out.samples) != h.checksum) out.problem = "its samples are damaged";
    }
    // makeTrack decides by the samples alone, so damaged ones must not be left in.
    if (!out.problem.empty()) out.samples.clear();
    return out;
}

std::string writeTrackCache(const std::filesystem::path& file, uint64_t key,
                            const std::vector<int16_t>& samples) {
    Header h;
    h.key = key;
    h.count = samples.size();
    h.checksum = checksumOf(samples);
    std::filesystem::path part = file;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(samples.data()),
                  std::streamsize(samples.size() * sizeof(int16_t)));
        // A failed open or write leaves the stream in its failed state, so this one test covers
        // them all. The block then closes the file before it is renamed.
        if (!out.flush()) return "cannot write " + part.string();
    }
    std::error_code ec;
    std::filesystem::rename(part, file, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        return "cannot put " + file.string() + " in place";
    }
    return {};
}

MadeTrack makeTrack(const Score& score, std::string_view scoreText, const std::string& track,
                    int sampleRate, double tuneCents, const std::filesystem::path& folder,
                    const std::atomic<bool>* stop) {
    MadeTrack made;
    const uint64_t key = cacheKey(scoreText, track, sampleRate, tuneCents);
    // An empty path turns off both the reading and the writing below.
    const std::filesystem::path cache =
        folder.empty() ? folder : folder / ("music-" + track + ".pcm");
    const std::string name = "music-" + track;
    if (!cache.empty()) {
        CachedTrack cached = readTrackCache(cache, key);
        if (!cached.samples.empty()) {
            made.clip =
                std::make_shared<const eng::AudioClip>(name, sampleRate, std::move(cached.samples));
            return made;
        }
        if (!cached.problem.empty())
            made.lines.push_back("Music: the kept track " + cache.string() + " is not used (" +
                                 cached.problem + "); making it anew");
    }
    eng::Samples samples = renderScore(score, sampleRate, tuneCents, stop);
    // Leaves before the write, so a render given up halfway is never kept as if it were the track.
    if (samples.empty()) return made;
    auto clip = std::make_shared<eng::AudioClip>(eng::Synth(sampleRate).clip(name, samples));
    if (!cache.empty()) {
        std::string error = writeTrackCache(cache, key, clip->samples);
        if (!error.empty()) made.lines.push_back("Music: the track is not kept: " + error);
    }
    made.clip = std::move(clip);
    return made;
}

}  // namespace content::music
