// The interface's sounds: short, bright and quiet enough to sit under the music, and in tune with
// it. The hub's track sounds in B flat major; the fights' in E minor. What only the hub plays (the
// gift, the no-money buzz) is in B flat; what a fight's prize plays too (coins, stars) keeps to
// C, D, G and A, the notes both keys share, so it never clashes with either track.
#include <algorithm>
#include <array>
#include <string>

#include "content/effects/Effects.hpp"
#include "engine/audio/Synth.hpp"

namespace content {
namespace {

using eng::Envelope;
using eng::Synth;
using eng::Wave;

std::shared_ptr<const eng::AudioClip> make(const Synth& synth, const char* name, eng::Samples s,
                                           float peak) {
    Synth::normalize(s, peak);
    return std::make_shared<const eng::AudioClip>(synth.clip(name, s));
}

// A soft wooden tick: a short falling triangle over a pinch of noise.
eng::Samples click(const Synth& synth) {
    eng::Samples s =
        synth.tone({Wave::Triangle, 1800, 900, 0.045f, 0.9f,
                    Envelope{.attack = 0.001f, .decay = 0.02f, .sustain = 0.2f, .release = 0.02f}});
    synth.mix(s, synth.noise({.seconds = 0.012f,
                              .volume = 0.4f,
                              .cutoffHz = 6000,
                              .envelope = {.attack = 0.0005f, .release = 0.008f},
                              .seed = 7}));
    return s;
}

// A pop, then a rising arpeggio of bells: the box is open and something good is inside.
eng::Samples boxOpen(const Synth& synth) {
    eng::Samples s = synth.silence(0.9f);
    synth.mix(
        s, synth.noise(
               {.seconds = 0.09f,
                .volume = 0.8f,
                .cutoffHz = 2500,
                .endCutoffHz = 400,
                .envelope = {.attack = 0.001f, .decay = 0.04f, .sustain = 0.3f, .release = 0.04f},
                .seed = 17}));
    const float notes[] = {932.33f, 1174.66f, 1396.91f, 1864.66f};  // Bb5 D6 F6 Bb6
    for (int k = 0; k < 4; ++k) {
        Envelope bell{.attack = 0.002f, .decay = 0.18f, .sustain = 0.25f, .release = 0.3f};
        synth.mix(s, synth.tone({Wave::Sine, notes[k], 0, 0.5f, 0.6f, bell}), 0.08f + 0.07f * k);
        synth.mix(s, synth.tone({Wave::Triangle, notes[k] * 2, 0, 0.25f, 0.15f, bell}),
                  0.08f + 0.07f * k);
    }
    return s;
}

// Coins: a quick shower of bright metallic dings, each with its octave for the shine.
eng::Samples coins(const Synth& synth) {
    eng::Samples s = synth.silence(0.7f);
    const float notes[] = {2093.0f, 3135.96f, 2349.32f,
                           3520.0f, 1760.0f,  3135.96f};  // C7 G7 D7 A7 A6 G7
    for (int k = 0; k < 6; ++k) {
        Envelope ding{.attack = 0.001f, .decay = 0.05f, .sustain = 0.3f, .release = 0.15f};
        synth.mix(s, synth.tone({Wave::Sine, notes[k], 0, 0.22f, 0.5f, ding}), 0.055f * k);
        synth.mix(s, synth.tone({Wave::Sine, notes[k] * 2, 0, 0.12f, 0.14f, ding}), 0.055f * k);
    }
    return s;
}

// A star filling: a bell that rings on, a step higher for each star (D6, G6, C7).
eng::Samples star(const Synth& synth, int index) {
    const float notes[] = {1174.66f, 1567.98f, 2093.0f};
    const float hz = notes[std::clamp(index, 0, 2)];
    eng::Samples s = synth.silence(0.6f);
    Envelope bell{.attack = 0.002f, .decay = 0.12f, .sustain = 0.3f, .release = 0.35f};
    synth.mix(s, synth.tone({Wave::Sine, hz, 0, 0.55f, 0.6f, bell}));
    synth.mix(s, synth.tone({Wave::Sine, hz * 2, 0, 0.3f, 0.18f, bell}), 0.004f);
    synth.mix(s, synth.tone({Wave::Triangle, hz * 3, 0, 0.12f, 0.06f, bell}));
    return s;
}

// Not enough coins: two low, buzzing steps down, each sagging a semitone onto a note of the key
// (Eb4 to D4, Bb3 to A3), short enough to sit under the wallet's flash.
eng::Samples noMoney(const Synth& synth) {
    eng::Samples s = synth.silence(0.5f);
    Envelope step{.attack = 0.004f, .decay = 0.05f, .sustain = 0.6f, .release = 0.06f};
    synth.mix(s, synth.tone({Wave::Square, 311.13f, 293.66f, 0.16f, 0.35f, step}), 0.0f);
    synth.mix(s, synth.tone({Wave::Square, 233.08f, 220.0f, 0.22f, 0.35f, step}), 0.2f);
    return s;
}

}  // namespace

std::shared_ptr<const eng::AudioClip> noMoneyClip() {
    static const auto clip = [] {
        Synth synth;
        return make(synth, "ui-no-money", noMoney(synth), 0.4f);
    }();
    return clip;
}

std::shared_ptr<const eng::AudioClip> buttonClickClip() {
    static const auto clip = [] {
        Synth synth;
        return make(synth, "ui-click", click(synth), 0.55f);
    }();
    return clip;
}

std::shared_ptr<const eng::AudioClip> boxOpenClip() {
    static const auto clip = [] {
        Synth synth;
        return make(synth, "box-open", boxOpen(synth), 0.8f);
    }();
    return clip;
}

std::shared_ptr<const eng::AudioClip> coinsClip() {
    static const auto clip = [] {
        Synth synth;
        return make(synth, "coins", coins(synth), 0.7f);
    }();
    return clip;
}

std::shared_ptr<const eng::AudioClip> starClip(int index) {
    static const auto clips = [] {
        Synth synth;
        std::array<std::shared_ptr<const eng::AudioClip>, 3> made;
        for (int k = 0; k < 3; ++k)
            made[size_t(k)] =
                make(synth, ("star-" + std::to_string(k + 1)).c_str(), star(synth, k), 0.6f);
        return made;
    }();
    return clips[size_t(std::clamp(index, 0, 2))];
}

}  // namespace content
