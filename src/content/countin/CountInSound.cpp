#include "content/countin/CountInSound.hpp"

#include "engine/audio/Synth.hpp"

namespace content {
namespace {

constexpr float kLength = 4.0f;
constexpr float kBeepHz = 880;
constexpr float kFightHz = 1760;  // an octave above the beeps
constexpr float kFightAt = 3.0f;
// Where the loudest moment of the clip lands: the count-in sits in the mix about as loud as the
// fight music's loudest bars (the fight word some 3 LU over the track's average, the beeps a
// little under it), a cue to hear, not a blast over the music.
constexpr float kPeak = 0.45f;

void addBeep(const eng::Synth& synth, eng::Samples& out, float at) {
    eng::Envelope click{.attack = 0.002f, .decay = 0.06f, .sustain = 0.5f, .release = 0.04f};
    synth.mix(out, synth.tone({eng::Wave::Sine, kBeepHz, 0, 0.16f, 0.5f, click}), at);
    synth.mix(out, synth.tone({eng::Wave::Square, kBeepHz, 0, 0.12f, 0.13f, click}), at);
}

void addFight(const eng::Synth& synth, eng::Samples& out) {
    eng::Envelope ring{.attack = 0.004f, .decay = 0.25f, .sustain = 0.45f, .release = 0.3f};
    // The octave below carries the word's weight, so the bright edge above it can stay thin.
    synth.mix(out, synth.tone({eng::Wave::Sine, kFightHz, 0, 0.75f, 0.45f, ring}), kFightAt);
    synth.mix(out, synth.tone({eng::Wave::Sine, kFightHz / 2, 0, 0.75f, 0.3f, ring}), kFightAt);
    synth.mix(out, synth.tone({eng::Wave::Square, kFightHz, 0, 0.7f, 0.08f, ring}), kFightAt);
    synth.mix(out, synth.tone({eng::Wave::Saw, kFightHz / 2, 0, 0.7f, 0.16f, ring}), kFightAt);
    // The whoosh opens up into the hit, then a second sweep closes behind it.
    eng::NoiseBurst rise{.seconds = 0.45f,
                         .volume = 0.26f,
                         .cutoffHz = 500,
                         .endCutoffHz = 7000,
                         .envelope = {.attack = 0.38f, .release = 0.06f},
                         .seed = 321};
    synth.mix(out, synth.noise(rise), kFightAt - 0.43f);
    eng::NoiseBurst fall{
        .seconds = 0.6f,
        .volume = 0.25f,
        .cutoffHz = 8000,
        .endCutoffHz = 700,
        .envelope = {.attack = 0.004f, .decay = 0.1f, .sustain = 0.6f, .release = 0.45f},
        .seed = 123};
    synth.mix(out, synth.noise(fall), kFightAt);
}

}  // namespace

std::shared_ptr<const eng::AudioClip> countInClip() {
    static const std::shared_ptr<const eng::AudioClip> clip = [] {
        eng::Synth synth;
        eng::Samples out = synth.silence(kLength);
        for (float at : {0.0f, 1.0f, 2.0f}) addBeep(synth, out, at);
        addFight(synth, out);
        eng::Synth::normalize(out, kPeak);
        out.resize(synth.frames(kLength));  // exactly as long as the count-in
        return std::make_shared<const eng::AudioClip>(synth.clip("countin-321", out));
    }();
    return clip;
}

}  // namespace content
