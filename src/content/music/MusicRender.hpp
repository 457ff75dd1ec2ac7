#pragma once
#include <atomic>

#include "content/music/MusicScore.hpp"
#include "engine/audio/Synth.hpp"

namespace content::music {

// Plays a score into one loop of mono samples in [-1, 1] at `sampleRate`. The loop is rendered
// around a circle: a note or an echo that rings past the last bar is mixed into the first, so the
// loop's end flows into its start without a click. Every pitch is moved by `tuneCents` (the
// drums keep theirs). Deterministic: the same score gives the same samples. A render on a worker
// may be given `stop`: once it is set, the render gives up between two notes and returns no
// samples.
eng::Samples renderScore(const Score& score, int sampleRate, double tuneCents = 0,
                         const std::atomic<bool>* stop = nullptr);

// The tuning that makes a track played `pitch` times faster sound on concert pitch (A = 440 Hz):
// the nearest whole number of semitones less the shift the pitch gives. 1.2 is 315.6 cents, a
// minor third and 15.6 cents, so its track is rendered 15.6 cents flat.
double concertTuning(double pitch);

}  // namespace content::music
