// The shot: a plucked bowstring that drops in pitch, a soft pop and the whoosh of the shot leaving.
#include "content/fighters/weapons/Weapons.hpp"
#include "engine/audio/Synth.hpp"

namespace content {

// Synthesises the shot sound on the first call and keeps it in a static, so later callers,
// buildGunSound among them, share one immutable clip. Four layers are summed into a single silent
// buffer, which is then levelled and wrapped.
std::shared_ptr<const eng::AudioClip> shotClip() {
    static const std::shared_ptr<const eng::AudioClip> clip = [] {
        eng::Synth synth;
        eng::Samples out = synth.silence(0.3f);
        eng::Envelope pluck{.attack = 0.001f, .decay = 0.09f, .sustain = 0.25f, .release = 0.1f};
        synth.mix(out, synth.tone({eng::Wave::Triangle, 330, 190, 0.24f, 0.8f, pluck}));
        // Starts an octave above the triangle, 660 against 330, but much quieter and a third as
        // long, so it colours only the attack.
        synth.mix(out, synth.tone({eng::Wave::Saw, 660, 420, 0.08f, 0.18f, pluck}));
        synth.mix(
            out,
            synth.tone({eng::Wave::Sine,
                        900,
                        160,
                        0.05f,
                        0.7f,
                        {.attack = 0.001f, .decay = 0.02f, .sustain = 0.3f, .release = 0.02f}}));
        eng::NoiseBurst whoosh{
            .seconds = 0.16f,
            .volume = 0.35f,
            .cutoffHz = 2600,
            .endCutoffHz = 500,
            .envelope = {.attack = 0.01f, .decay = 0.05f, .sustain = 0.5f, .release = 0.08f},
            .seed = 909};
        synth.mix(out, synth.noise(whoosh), 0.01f);
        // Levelling comes after the last mix because the layer volumes, 0.8, 0.18, 0.7 and 0.35,
        // add up to 2.03 and could overshoot full scale.
        eng::Synth::normalize(out, 0.8f);
        return std::make_shared<const eng::AudioClip>(synth.clip("shot", out));
    }();
    return clip;
}

}  // namespace content
