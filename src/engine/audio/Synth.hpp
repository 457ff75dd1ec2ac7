#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace eng {

// Square and saw are band-limited (their jumps are smoothed over a sample), so even a high note
// keeps its harmonics and adds no inharmonic aliases.
enum class Wave { Sine, Square, Triangle, Saw };

// Loudness over a sound's life, in seconds: rise to full over `attack`, fall to `sustain` (a level
// in [0, 1]) over `decay`, hold, and fade to silence over the last `release` seconds. When attack
// and release together are longer than the sound they are shortened in proportion.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.01f;
};

// A pitched tone. The pitch slides exponentially from startHz to endHz (endHz <= 0 keeps it
// steady), which is how a falling thump or a rising chime sounds natural to the ear.
struct Tone {
    Wave wave = Wave::Sine;
    float startHz = 440;
    float endHz = 0;
    float seconds = 0.2f;
    float volume = 0.8f;
    Envelope envelope;
};

// White noise through a two-pole low-pass whose cutoff slides from cutoffHz to endCutoffHz
// (endCutoffHz <= 0 keeps it steady): a closing filter gives a thud, an opening one a whoosh.
struct NoiseBurst {
    float seconds = 0.2f;
    float volume = 0.8f;
    float cutoffHz = 4000;
    float endCutoffHz = 0;
    Envelope envelope;
    uint32_t seed = 1;
};

// PolyBLEP: the correction that rounds off a jump of a wave at phase 0 over the sample on each
// side of it, which takes out most of what a naive square or saw folds back below the Nyquist
// frequency. `phase` in [0, 1), `step` the phase advance of one sample.
double polyBlep(double phase, double step);

// Samples in [-1, 1] at the synth's rate, to be shaped, layered and finally turned into a clip.
using Samples = std::vector<float>;

// Makes the game's sounds procedurally. Everything is deterministic: noise comes from the burst's
// seed.
class Synth {
  public:
    explicit Synth(int sampleRate = 44100);
    int sampleRate() const { return sampleRate_; }
    size_t frames(float seconds) const;

    Samples tone(const Tone& tone) const;
    Samples noise(const NoiseBurst& burst) const;
    Samples silence(float seconds) const;

    // Adds `layer` (scaled by gain) into `base` from `atSeconds` on, growing base when needed.
    void mix(Samples& base, const Samples& layer, float atSeconds = 0, float gain = 1) const;
    static Samples concat(std::initializer_list<Samples> parts);
    // Takes out what lies below cutoffHz (a gentle one-pole slope): the thin, bright part of a
    // sound that still carries on a phone's small speaker.
    void highPass(Samples& samples, float cutoffHz) const;
    static void gain(Samples& samples, float factor);
    // Scales so that the loudest sample reaches `peak`; silence stays silence.
    static void normalize(Samples& samples, float peak = 0.9f);
    static float rms(const Samples& samples);

    // Converts to 16-bit PCM, clipping anything outside [-1, 1].
    AudioClip clip(std::string name, const Samples& samples) const;

  private:
    int sampleRate_;
};

}  // namespace eng
