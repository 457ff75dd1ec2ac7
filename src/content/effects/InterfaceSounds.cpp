// The interface's sounds: short, bright and quiet enough to sit under the music.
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
    const float notes[] = {784, 988, 1175, 1568};  // G5 B5 D6 G6
    for (int k = 0; k < 4; ++k) {
        Envelope bell{.attack = 0.002f, .decay = 0.18f, .sustain = 0.25f, .release = 0.3f};
        synth.mix(s, synth.tone({Wave::Sine, notes[k], 0, 0.5f, 0.6f, bell}), 0.08f + 0.07f * k);
        synth.mix(s, synth.tone({Wave::Triangle, notes[k] * 2, 0, 0.25f, 0.15f, bell}),
                  0.08f + 0.07f * k);
    }
    return s;
}

// Coins: a quick shower of bright metallic dings.
eng::Samples coins(const Synth& synth) {
    eng::Samples s = synth.silence(0.7f);
    const float notes[] = {2093, 2637, 2349, 3136, 2794, 3520};
    for (int k = 0; k < 6; ++k) {
        Envelope ding{.attack = 0.001f, .decay = 0.05f, .sustain = 0.3f, .release = 0.15f};
        synth.mix(s, synth.tone({Wave::Sine, notes[k], 0, 0.22f, 0.5f, ding}), 0.055f * k);
        synth.mix(s, synth.tone({Wave::Sine, notes[k] * 1.5f, 0, 0.12f, 0.2f, ding}), 0.055f * k);
    }
    return s;
}

// Not enough coins: two low, buzzing steps down, short enough to sit under the wallet's flash.
eng::Samples noMoney(const Synth& synth) {
    eng::Samples s = synth.silence(0.5f);
    Envelope step{.attack = 0.004f, .decay = 0.05f, .sustain = 0.6f, .release = 0.06f};
    synth.mix(s, synth.tone({Wave::Square, 330, 300, 0.16f, 0.35f, step}), 0.0f);
    synth.mix(s, synth.tone({Wave::Square, 247, 220, 0.22f, 0.35f, step}), 0.2f);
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

}  // namespace content
