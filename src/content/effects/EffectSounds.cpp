// The two hit sounds: a tight punch with a slap on top, and a heavier, lower body blow.
#include "content/effects/Effects.hpp"
#include "engine/audio/Synth.hpp"

namespace content {
namespace {

// A falling sine is the weight of the blow, a closing noise burst the slap of skin on skin.
eng::Samples thump(const eng::Synth& synth, float fromHz, float toHz, float seconds,
                   float slapCutoff, uint32_t seed) {
    eng::Samples out = synth.silence(seconds + 0.05f);
    eng::Envelope body{.attack = 0.002f, .decay = 0.07f, .sustain = 0.35f, .release = 0.12f};
    synth.mix(out, synth.tone({eng::Wave::Sine, fromHz, toHz, seconds, 0.95f, body}));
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
        .volume = 0.55f,
        .cutoffHz = 900,
        .endCutoffHz = 120,
        .envelope = {.attack = 0.002f, .decay = 0.05f, .sustain = 0.5f, .release = 0.08f},
        .seed = seed + 1};
    synth.mix(out, synth.noise(thud));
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
