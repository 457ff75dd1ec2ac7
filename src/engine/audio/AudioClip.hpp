#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// A sound in memory: mono 16-bit PCM. Clips are shared (std::shared_ptr<const AudioClip>) so that a
// voice keeps its clip alive for as long as it plays.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<int16_t> samples;

    AudioClip() = default;
    AudioClip(std::string name_, int sampleRate_, std::vector<int16_t> samples_)
        : name(std::move(name_)), sampleRate(sampleRate_), samples(std::move(samples_)) {}

    size_t frameCount() const { return samples.size(); }
    // Seconds at pitch 1; 0 for an empty clip or a clip without a usable sample rate.
    float duration() const {
        return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0;
    }
};

}  // namespace eng
