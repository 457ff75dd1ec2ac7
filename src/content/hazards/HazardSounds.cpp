// The laser's hum: a low buzzing drone that the emitter restarts for as long as the beam is lit,
// so it is cut to about a second and starts and ends quietly enough to repeat without a click.
#include <cmath>

#include "content/hazards/HazardArt.hpp"
#include "engine/audio/Synth.hpp"

namespace content::hazards {

std::shared_ptr<const eng::AudioClip> laserHum() {
    static const std::shared_ptr<const eng::AudioClip> clip = [] {
        eng::Synth synth;
        const float seconds = 1.0f;
        const eng::Envelope soft{.attack = 0.03f, .decay = 0, .sustain = 1, .release = 0.05f};
        eng::Samples hum = synth.tone({eng::Wave::Saw, 110, 0, seconds, 0.55f, soft});
        synth.mix(hum, synth.tone({eng::Wave::Square, 220, 0, seconds, 0.18f, soft}));
        synth.mix(hum, synth.tone({eng::Wave::Sine, 55, 0, seconds, 0.5f, soft}));
        // Hiss of the beam itself, high and thin.
        synth.mix(hum, synth.noise({.seconds = seconds,
                                    .volume = 0.12f,
                                    .cutoffHz = 7000,
                                    .envelope = soft,
                                    .seed = 4242}));
        // A fast wobble in loudness makes it buzz instead of drone; 12 whole cycles per clip so
        // the repeats line up.
        const float rate = float(synth.sampleRate());
        for (size_t k = 0; k < hum.size(); ++k) {
            float t = float(k) / rate;
            hum[k] *= 0.78f + 0.22f * std::sin(2 * eng::kPi * 12 * t);
        }
        eng::Synth::normalize(hum, 0.7f);
        return std::make_shared<const eng::AudioClip>(synth.clip("laser-hum", hum));
    }();
    return clip;
}

}  // namespace content::hazards
