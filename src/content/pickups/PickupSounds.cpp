// The coin chime: two quick bell notes a fourth apart, bright enough to cut through a fight.
#include "content/pickups/Pickups.hpp"
#include "engine/audio/Synth.hpp"

namespace content {
namespace {

// A bell-like note: a sine with a quieter inharmonic partial that dies away first.
eng::Samples bell(const eng::Synth& synth, float hz, float seconds) {
    eng::Envelope ring{
        .attack = 0.002f, .decay = 0.06f, .sustain = 0.35f, .release = seconds * 0.6f};
    eng::Samples out = synth.tone({eng::Wave::Sine, hz, 0, seconds, 0.8f, ring});
    eng::Envelope glint{.attack = 0.001f, .decay = 0.03f, .sustain = 0.1f, .release = 0.05f};
    synth.mix(out, synth.tone({eng::Wave::Sine, hz * 2.76f, 0, seconds * 0.4f, 0.3f, glint}));
    synth.mix(out, synth.tone({eng::Wave::Triangle, hz * 2, 0, seconds * 0.6f, 0.15f, ring}));
    return out;
}

}  // namespace

std::shared_ptr<const eng::AudioClip> coinChime() {
    static const std::shared_ptr<const eng::AudioClip> clip = [] {
        eng::Synth synth;
        eng::Samples out = synth.silence(0.5f);
        synth.mix(out, bell(synth, 987.8f, 0.12f));           // B5
        synth.mix(out, bell(synth, 1318.5f, 0.38f), 0.075f);  // E6
        eng::Synth::normalize(out, 0.8f);
        return std::make_shared<const eng::AudioClip>(synth.clip("coin-chime", out));
    }();
    return clip;
}

}  // namespace content
