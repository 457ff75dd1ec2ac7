/*
 * Computes sounds as buffers of float samples and turns them into 16-bit clips. Tones and noise
 * bursts are built sample by sample: a sliding pitch or cutoff drives an oscillator or a filter,
 * and the envelope scales the result. The buffers can then be layered, joined, filtered and scaled
 * before the conversion at the end. The sample rate is the one shared state and is fixed at
 * construction, so buffers that are combined must come from the same rate.
 */
#include "engine/audio/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Log.hpp"
#include "engine/Math.hpp"

namespace eng {
namespace {

// Both `t` and `total` are in seconds. With attack 0.3, release 0.1 and total 0.2, k is 0.5, so
// the attack becomes 0.15 and the release 0.05, which together just fill the sound.
float envelopeLevel(const Envelope& e, float t, float total) {
    float attack = std::max(0.0f, e.attack), release = std::max(0.0f, e.release);
    if (attack + release > total && attack + release > 0) {
        float k = total / (attack + release);
        attack *= k;
        release *= k;
    }
    float decay = std::max(0.0f, e.decay), sustain = clamp01(e.sustain);
    float level;
    // A zero attack or decay makes its own test fail, so neither division ever sees a zero.
    if (t < attack)
        level = t / attack;
    else if (t < attack + decay)
        level = 1 - (1 - sustain) * (t - attack) / decay;
    else
        level = sustain;
    // The release multiplies the level reached so far, so one that starts during the decay fades
    // on from there without a jump.
    if (release > 0 && t > total - release) level *= std::max(0.0f, (total - t) / release);
    return level;
}

// `phase` counts cycles and must lie in [0, 1); `dt` is its advance per sample.
float waveAt(Wave wave, double phase, double dt) {
    switch (wave) {
        case Wave::Sine:
            return float(std::sin(2 * std::numbers::pi * phase));
        case Wave::Square: {
            // The square also falls at phase 0.5. Shifting by half a cycle puts that fall where
            // polyBlep expects a jump: 0.75 becomes 1.25, then 0.25.
            double half = phase + 0.5;
            return float((phase < 0.5 ? 1.0 : -1.0) + polyBlep(phase, dt) -
                         polyBlep(half - std::floor(half), dt));
        }
        case Wave::Triangle:
            return float(1 - 4 * std::fabs(phase - 0.5));
        case Wave::Saw:
            return float(2 * phase - 1 - polyBlep(phase, dt));
    }
    return 0;
}

// Exponential slide between two positive values; a non-positive end means "no slide".
float slide(float from, float to, float t) {
    if (to <= 0 || from <= 0) return from;
    // Equal steps of time give equal ratios: from 880 to 220, halfway is 880 * sqrt(0.25) = 440.
    return from * std::pow(to / from, t);
}

uint32_t xorshift(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

}  // namespace

// A naive square or saw folds its harmonics above Nyquist back as tones of no note (the harsh,
// inharmonic whistle of a high beep).
double polyBlep(double t, double dt) {
    if (dt <= 0) return 0;
    // The correction runs from -1 at the jump to 0 one sample later, and below from 0 up to 1 just
    // before it. A square at phase 0 thus gives 1 - 1 = 0, the middle of its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

Synth::Synth(int sampleRate) : sampleRate_(sampleRate) {
    if (sampleRate_ < 8000 || sampleRate_ > 192000) {
        Log::warn("Synth: sample rate " + std::to_string(sampleRate) + " is unusable, using 44100");
        sampleRate_ = 44100;
    }
}

size_t Synth::frames(float seconds) const {
    // Written as a negation so that NaN gives no frames either.
    if (!(seconds > 0)) return 0;
    return size_t(std::lround(double(seconds) * sampleRate_));
}

Samples Synth::tone(const Tone& tone) const {
    Samples out(frames(tone.seconds));
    double phase = 0;
    // Capping the pitch here keeps dt at 0.5 or less, so the two sides of polyBlep's correction
    // never overlap.
    float nyquist = 0.5f * float(sampleRate_);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / float(sampleRate_);
        float progress = float(i) / float(out.size());
        // Integrating the frequency keeps the wave continuous while the pitch slides.
        float hz = std::clamp(slide(tone.startHz, tone.endHz, progress), 0.0f, nyquist);
        double dt = double(hz) / sampleRate_;
        out[i] = tone.volume * envelopeLevel(tone.envelope, t, tone.seconds) *
                 waveAt(tone.wave, phase, dt);
        phase += dt;
        // Wrapping keeps the phase in the range waveAt needs.
        phase -= std::floor(phase);
    }
    return out;
}

Samples Synth::noise(const NoiseBurst& burst) const {
    Samples out(frames(burst.seconds));
    uint32_t state = burst.seed ? burst.seed : 0x9E3779B9u;  // xorshift never leaves zero
    float low1 = 0, low2 = 0;
    float nyquist = 0.45f * float(sampleRate_);
    for (size_t i = 0; i < out.size(); ++i) {
        float progress = float(i) / float(out.size());
        float cutoff =
            std::clamp(slide(burst.cutoffHz, burst.endCutoffHz, progress), 1.0f, nyquist);
        // The share of the gap to its input that each filter stage closes per sample: about 0.43
        // for a 4000 Hz cutoff at 44100 Hz.
        float a = 1 - std::exp(-2 * kPi * cutoff / float(sampleRate_));
        float white = float(xorshift(state)) / 2147483648.0f - 1;
        low1 += a * (white - low1);
        low2 += a * (low1 - low2);
        float t = float(i) / float(sampleRate_);
        out[i] = burst.volume * envelopeLevel(burst.envelope, t, burst.seconds) * low2;
    }
    return out;
}

Samples Synth::silence(float seconds) const {
    return Samples(frames(seconds), 0.0f);
}

void Synth::mix(Samples& base, const Samples& layer, float atSeconds, float gain) const {
    // A negative time counts as 0. Sums are not limited here, so a mix may leave [-1, 1] until it
    // is normalized or clipped.
    size_t start = frames(atSeconds);
    if (base.size() < start + layer.size()) base.resize(start + layer.size(), 0.0f);
    for (size_t i = 0; i < layer.size(); ++i) base[start + i] += gain * layer[i];
}

Samples Synth::concat(std::initializer_list<Samples> parts) {
    Samples out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

void Synth::highPass(Samples& samples, float cutoffHz) const {
    float a = 1 - std::exp(-2 * kPi * std::max(1.0f, cutoffHz) / float(sampleRate_)), low = 0;
    for (float& s : samples) {
        // `low` follows the slow part of the signal and must take in the sample before that sample
        // is overwritten.
        low += a * (s - low);
        s -= low;
    }
}

void Synth::gain(Samples& samples, float factor) {
    for (auto& s : samples) s *= factor;
}

void Synth::normalize(Samples& samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    // Quiet sounds are scaled up too: a loudest sample of 0.45 with a peak of 0.9 doubles
    // everything. The threshold avoids dividing by zero.
    if (loudest > 1e-9f) gain(samples, peak / loudest);
}

float Synth::rms(const Samples& samples) {
    if (samples.empty()) return 0;
    double sum = 0;
    for (float s : samples) sum += double(s) * s;
    return float(std::sqrt(sum / double(samples.size())));
}

AudioClip Synth::clip(std::string name, const Samples& samples) const {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // NaN and infinity become silence, since clamping would pass NaN on to the integer
        // conversion.
        float s = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        pcm[i] = int16_t(std::lround(s * 32767.0f));
    }
    return AudioClip(std::move(name), sampleRate_, std::move(pcm));
}

}  // namespace eng
