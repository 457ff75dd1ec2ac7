// The two hit sounds: a tight punch with a slap on top, and a heavier, lower body blow.
#include <cmath>

#include "content/effects/Effects.hpp"
#include "engine/audio/Synth.hpp"

namespace content {
namespace {

constexpr float kDrive = 2.5f;

// The crack of a blow: a burst of bright noise that is gone in a few hundredths of a second, over
// a slap of mid-range noise and a knock of a few hundred hertz that falls as the limb gives.
eng::Samples smack(const eng::Synth& synth, float brightHz, uint32_t seed) {
    eng::Samples out = synth.noise(
        {.seconds = 0.04f,
         .volume = 0.9f,
         .cutoffHz = brightHz * 1.4f,
         .endCutoffHz = brightHz * 0.5f,
         .envelope = {.attack = 0.0005f, .decay = 0.01f, .sustain = 0.3f, .release = 0.025f},
         .seed = seed});
    synth.highPass(out, 1800);
    eng::Samples slap = synth.noise(
        {.seconds = 0.09f,
         .volume = 1.0f,
         .cutoffHz = 2600,
         .endCutoffHz = 900,
         .envelope = {.attack = 0.001f, .decay = 0.03f, .sustain = 0.35f, .release = 0.05f},
         .seed = seed + 1});
    synth.highPass(slap, 450);
    synth.mix(out, slap, 0, 1.3f);
    synth.mix(out, synth.tone(
                       {eng::Wave::Triangle,
                        brightHz / 14,
                        brightHz / 26,
                        0.08f,
                        0.5f,
                        {.attack = 0.0008f, .decay = 0.025f, .sustain = 0.35f, .release = 0.04f}}));
    return out;
}

// A falling sine is the weight of the blow, a closing noise burst the slap of skin on skin. On its
// own that sits where the fight music's kick drum does and vanishes on a phone's small speaker, so
// a bright smack rides on top: a crack of high noise and a short knock in the low mids, which is
// what tells a blow from the beat.
eng::Samples thump(const eng::Synth& synth, float fromHz, float toHz, float seconds,
                   float slapCutoff, uint32_t seed) {
    eng::Samples out = synth.silence(seconds + 0.05f);
    eng::Envelope body{.attack = 0.002f, .decay = 0.06f, .sustain = 0.3f, .release = 0.1f};
    synth.mix(out, synth.tone({eng::Wave::Sine, fromHz, toHz, seconds, 0.5f, body}));
    synth.mix(out,
              synth.tone({eng::Wave::Triangle,
                          fromHz * 2.3f,
                          toHz * 2,
                          0.07f,
                          0.35f,
                          {.attack = 0.001f, .decay = 0.03f, .sustain = 0.2f, .release = 0.03f}}));
    eng::NoiseBurst slap{
        .seconds = 0.06f,
        .volume = 0.7f,
        .cutoffHz = slapCutoff,
        .endCutoffHz = 700,
        .envelope = {.attack = 0.001f, .decay = 0.02f, .sustain = 0.4f, .release = 0.035f},
        .seed = seed};
    synth.mix(out, synth.noise(slap));
    eng::NoiseBurst thud{
        .seconds = seconds * 0.7f,
        .volume = 0.45f,
        .cutoffHz = 900,
        .endCutoffHz = 120,
        .envelope = {.attack = 0.002f, .decay = 0.05f, .sustain = 0.5f, .release = 0.08f},
        .seed = seed + 1};
    synth.mix(out, synth.noise(thud));
    synth.mix(out, smack(synth, slapCutoff, seed + 2), 0, 1.6f);
    // Noise is all spikes: a soft curve rounds them off, so the blow is loud for its peak.
    eng::Synth::normalize(out, 1.0f);
    for (float& x : out) x = std::tanh(kDrive * x) / std::tanh(kDrive);
    eng::Synth::normalize(out, 0.9f);
    return out;
}

}  // namespace

const std::vector<std::shared_ptr<const eng::AudioClip>>& kickClips() {
    static const std::vector<std::shared_ptr<const eng::AudioClip>> clips = [] {
        eng::Synth synth;
        auto make = [&](const char* name, const eng::Samples& s) {
            return std::make_shared<const eng::AudioClip>(synth.clip(name, s));
        };
        return std::vector<std::shared_ptr<const eng::AudioClip>>{
            make("kick-punch", thump(synth, 160, 55, 0.2f, 6500, 101)),
            make("kick-body", thump(synth, 115, 38, 0.3f, 3800, 202)),
        };
    }();
    return clips;
}

}  // namespace content
