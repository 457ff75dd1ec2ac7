#include "content/enemies/ZombieSounds.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "game/modes/zombies/ZombieGroan.hpp"

namespace content {
namespace {

struct Voice {
    float fromHz, toHz;  // the pitch sinks over the groan
    float seconds;
    float wobbleHz;  // how fast the throat wavers
    float vowel;     // 0 an "o", 1 an "a": how high the mouth's resonance sits
    uint32_t seed;
};

// A buzzing throat (a saw whose pitch wavers and sinks), made vowel-like by a resonant low-pass,
// with a rasp of noise riding on its loudness.
eng::Samples groan(const eng::Synth& synth, const Voice& v) {
    const float rate = float(synth.sampleRate());
    eng::Samples out(synth.frames(v.seconds));
    const float cutoff = 420 + 380 * v.vowel;
    const float f = 2 * std::sin(eng::kPi * cutoff / rate);
    const float damping = 0.35f;  // a low damping rings at the cutoff like a mouth
    double phase = 0;
    float low = 0, band = 0;
    uint32_t noise = v.seed;
    for (size_t k = 0; k < out.size(); ++k) {
        float t = float(k) / rate, progress = t / v.seconds;
        float hz = v.fromHz * std::pow(v.toHz / v.fromHz, progress);
        hz *= 1 + 0.05f * std::sin(2 * eng::kPi * v.wobbleHz * t);
        phase += hz / rate;
        phase -= std::floor(phase);
        noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
        float rasp = (float(noise & 0xFFFF) / 32767.5f - 1) * 0.35f;
        float source = float(2 * phase - 1) * (1 + rasp);
        low += f * band;
        band += f * (source - low - damping * band);
        float swell = std::sin(eng::kPi * std::min(1.0f, progress * 1.6f)) *
                      (1 - 0.6f * std::max(0.0f, progress - 0.6f) / 0.4f);
        out[k] = (low * 0.8f + band * 0.5f) * std::max(0.0f, swell);
    }
    synth.mix(out, synth.noise({.seconds = v.seconds,
                                .volume = 0.18f,
                                .cutoffHz = 1600,
                                .endCutoffHz = 500,
                                .envelope = {.attack = 0.2f, .sustain = 1, .release = 0.4f},
                                .seed = v.seed + 7}));
    eng::Synth::normalize(out, 0.8f);
    return out;
}

}  // namespace

const std::vector<std::shared_ptr<const eng::AudioClip>>& zombieGroans() {
    static const std::vector<std::shared_ptr<const eng::AudioClip>> clips = [] {
        eng::Synth synth;
        const Voice voices[] = {{92, 68, 1.3f, 5.5f, 0.2f, 11},
                                {110, 80, 1.0f, 7.0f, 0.7f, 23},
                                {78, 60, 1.6f, 4.0f, 0.4f, 37}};
        std::vector<std::shared_ptr<const eng::AudioClip>> out;
        int n = 0;
        for (const Voice& v : voices)
            out.push_back(std::make_shared<const eng::AudioClip>(
                synth.clip("zombie-groan-" + std::to_string(++n), groan(synth, v))));
        return out;
    }();
    return clips;
}

void giveZombieVoice(eng::GameObject& root) {
    auto& source = root.addComponent<eng::AudioSource>();
    source.volume = 0.55f;
    auto& voice = root.addComponent<hf::ZombieGroan>();
    voice.Clips = zombieGroans();
}

}  // namespace content
