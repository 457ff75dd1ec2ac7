#include "content/music/MusicRender.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::music {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double hzOf(int midi, double tuneCents) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0 + tuneCents / 1200);
}

// PolyBLEP (eng::polyBlep) smooths the jump of a saw or pulse over one sample, which keeps high
// notes free of the metallic aliasing that naive waves have.
double oscillator(Wave wave, double phase, double dt, double width) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            return 1 - 4 * std::fabs(phase - 0.5);
        case Wave::Saw:
            return 2 * phase - 1 - eng::polyBlep(phase, dt);
        case Wave::Pulse: {
            double v = phase < width ? 1.0 : -1.0;
            double shifted = phase + 1 - width;
            return v + eng::polyBlep(phase, dt) - eng::polyBlep(shifted - std::floor(shifted), dt);
        }
    }
    return 0;
}

// The envelope of a note held for `gate` seconds: attack, decay to sustain, then the release
// from wherever the level is when the gate closes.
struct Adsr {
    const Instrument& in;
    double gate;
    double at(double t) const {
        double held = held_(std::min(t, gate));
        if (t <= gate) return held;
        return held * std::max(0.0, 1 - (t - gate) / in.release);
    }

  private:
    double held_(double t) const {
        if (t < in.attack) return t / in.attack;
        double d = (t - in.attack) / in.decay;
        return in.sustain + (1 - in.sustain) * std::exp(-3 * d);
    }
};

// One note of a melodic part: detuned copies, optional sub, vibrato, a low-pass that may open
// with the note's start. Pitch, filter and loudness change slowly, so they are worked out every
// kControl samples (loudness in between by a straight line); only the waves run per sample.
eng::Samples renderNote(const Instrument& in, double hz0, double gate, int rate) {
    constexpr size_t kControl = 32;
    const size_t frames = size_t((gate + in.release) * rate) + 1;
    eng::Samples out(frames, 0.0f);
    const Adsr env{in, gate};
    const double base = hz0, nyquist = 0.45 * rate;
    const int voices = std::max(1, in.voices);
    std::vector<double> phases(size_t(voices), 0.0), detunes(size_t(voices), 1.0);
    for (int v = 0; v < voices; ++v) {
        double cents = voices == 1 ? 0 : in.detune * (double(v) / (voices - 1) - 0.5);
        detunes[size_t(v)] = std::pow(2.0, cents / 1200);
        phases[size_t(v)] = double(v) * 0.37;  // copies that start in step would sound as one
    }
    double subSin = 0, subCos = 1, low1 = 0, low2 = 0;
    for (size_t start = 0; start < frames; start += kControl) {
        const size_t end = std::min(frames, start + kControl);
        const double t = double(start) / rate, tEnd = double(end) / rate;
        const double vib =
            t > in.vibratoDelay
                ? in.vibrato * std::sin(kTwoPi * in.vibratoRate * (t - in.vibratoDelay))
                : 0;
        const double hz = base * std::pow(2.0, vib / 12);
        const double cutoff =
            std::min(nyquist, in.cutoff * (1 + in.filterEnv * std::exp(-t / in.decay)));
        const double a = 1 - std::exp(-kTwoPi * cutoff / rate);
        const double level0 = env.at(t) * in.volume, level1 = env.at(tEnd) * in.volume;
        // The sub sine turns by a fixed angle per sample: a rotation instead of a sine each time.
        const double turn = kTwoPi * hz / 2 / rate, turnCos = std::cos(turn),
                     turnSin = std::sin(turn);
        for (size_t i = start; i < end; ++i) {
            double sum = 0;
            for (int v = 0; v < voices; ++v) {
                double dt = hz * detunes[size_t(v)] / rate;
                double& p = phases[size_t(v)];
                sum += oscillator(in.wave, p, dt, in.width);
                p += dt;
                p -= std::floor(p);
            }
            low1 += a * (sum / voices - low1);
            low2 += a * (low1 - low2);
            double sample = low2;
            if (in.sub > 0) {
                sample += in.sub * subSin;
                double s2 = subSin * turnCos + subCos * turnSin;
                subCos = subCos * turnCos - subSin * turnSin;
                subSin = s2;
            }
            double k = double(i - start) / double(kControl);
            out[i] = float(sample * (level0 + (level1 - level0) * k));
        }
    }
    return out;
}

eng::Samples highPassed(eng::Samples s, float cutoffHz, int rate) {
    float a = 1 - std::exp(-float(kTwoPi) * cutoffHz / float(rate)), low = 0;
    for (float& x : s) {
        low += a * (x - low);
        x -= low;
    }
    return s;
}

// The drum kit, one sample per piece, made from tones and noise.
std::array<eng::Samples, kDrums> drumKit(int rate) {
    eng::Synth synth(rate);
    std::array<eng::Samples, kDrums> kit;
    using E = eng::Envelope;
    eng::Samples kick =
        synth.tone({eng::Wave::Sine, 150, 42, 0.32f, 1.0f,
                    E{.attack = 0.001f, .decay = 0.22f, .sustain = 0, .release = 0.09f}});
    synth.mix(kick, synth.noise({.seconds = 0.012f,
                                 .volume = 0.5f,
                                 .cutoffHz = 5000,
                                 .envelope = {.attack = 0.0005f, .release = 0.01f},
                                 .seed = 11}));
    kit[size_t(Drum::Kick)] = kick;

    eng::Samples snare =
        synth.tone({eng::Wave::Triangle, 210, 160, 0.12f, 0.6f,
                    E{.attack = 0.001f, .decay = 0.06f, .sustain = 0, .release = 0.05f}});
    synth.mix(
        snare,
        highPassed(
            synth.noise(
                {.seconds = 0.2f,
                 .volume = 0.9f,
                 .cutoffHz = 9000,
                 .envelope = {.attack = 0.001f, .decay = 0.08f, .sustain = 0.15f, .release = 0.1f},
                 .seed = 23}),
            1200, rate));
    kit[size_t(Drum::Snare)] = snare;

    kit[size_t(Drum::Hat)] = highPassed(
        synth.noise(
            {.seconds = 0.05f,
             .volume = 0.8f,
             .cutoffHz = 14000,
             .envelope = {.attack = 0.0005f, .decay = 0.02f, .sustain = 0.2f, .release = 0.025f},
             .seed = 37}),
        6500, rate);
    kit[size_t(Drum::Open)] = highPassed(
        synth.noise(
            {.seconds = 0.3f,
             .volume = 0.7f,
             .cutoffHz = 13000,
             .envelope = {.attack = 0.001f, .decay = 0.1f, .sustain = 0.4f, .release = 0.18f},
             .seed = 41}),
        6000, rate);
    eng::Samples clap = synth.silence(0.2f);
    for (int k = 0; k < 3; ++k)
        synth.mix(clap,
                  highPassed(synth.noise({.seconds = k == 2 ? 0.16f : 0.012f,
                                          .volume = 0.8f,
                                          .cutoffHz = 6000,
                                          .envelope = {.attack = 0.0005f,
                                                       .decay = 0.03f,
                                                       .sustain = 0.2f,
                                                       .release = 0.1f},
                                          .seed = uint32_t(53 + k)}),
                             900, rate),
                  0.011f * float(k));
    kit[size_t(Drum::Clap)] = clap;
    kit[size_t(Drum::Crash)] = highPassed(
        synth.noise(
            {.seconds = 1.6f,
             .volume = 0.7f,
             .cutoffHz = 12000,
             .endCutoffHz = 6000,
             .envelope = {.attack = 0.001f, .decay = 0.3f, .sustain = 0.35f, .release = 1.2f},
             .seed = 67}),
        3500, rate);
    return kit;
}

// Adds `layer` into the loop from `start` on, going round past the end.
void mixRound(eng::Samples& loop, const eng::Samples& layer, size_t start, float gain) {
    const size_t n = loop.size();
    for (size_t i = 0; i < layer.size(); ++i) loop[(start + i) % n] += gain * layer[i];
}

}  // namespace

double concertTuning(double pitch) {
    if (!(pitch > 0)) return 0;
    double cents = 1200 * std::log2(pitch);
    return 100 * std::round(cents / 100) - cents;
}

eng::Samples renderScore(const Score& score, int rate, double tuneCents,
                         const std::atomic<bool>* stop) {
    auto stopped = [stop] { return stop && stop->load(std::memory_order_relaxed); };
    auto sampleOf = [&](int step) {
        return size_t(std::llround(step * score.stepSeconds() * rate));
    };
    eng::Samples loop(sampleOf(score.steps()), 0.0f);
    if (loop.empty()) return loop;
    for (int r = 0; r < kRoles; ++r) {
        const Instrument& in = score.instruments[size_t(r)];
        for (const Note& n : score.notes[size_t(r)]) {
            if (stopped()) return {};
            // A little air between notes keeps repeated notes distinct.
            double gate = n.length * score.stepSeconds() * 0.92;
            eng::Samples note = renderNote(in, hzOf(n.midi, tuneCents), gate, rate);
            mixRound(loop, note, sampleOf(n.step), 1);
            float echo = 1;
            for (int k = 1; k <= in.echoRepeats && in.echo > 0; ++k) {
                echo *= in.echoGain;
                mixRound(loop, note, sampleOf(n.step + k * in.echo), echo);
            }
        }
    }
    std::array<eng::Samples, kDrums> kit = drumKit(rate);
    for (const Hit& h : score.hits)
        mixRound(loop, kit[size_t(h.drum)], sampleOf(h.step),
                 h.velocity * score.drumLevels[size_t(h.drum)]);
    // Round the loop the mean is the DC offset: take it out, then tame the loudest peaks gently
    // (a soft curve, so the seam stays as smooth as the rest) and bring the level up.
    double mean = 0;
    for (float s : loop) mean += s;
    mean /= double(loop.size());
    for (float& s : loop) s -= float(mean);
    eng::Synth::normalize(loop, 1.0f);
    for (float& s : loop) s = std::tanh(1.6f * s) / std::tanh(1.6f);
    eng::Synth::normalize(loop, 0.85f);
    return loop;
}

}  // namespace content::music
