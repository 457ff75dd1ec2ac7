#pragma once
#include <atomic>

#include "content/music/MusicScore.hpp"
#include "engine/audio/Synth.hpp"

namespace content::music {

// Plays a score into one loop of mono samples in [-1, 1] at `sampleRate`. The loop is rendered
// around a circle: a note or an echo that rings past the last bar is mixed into the first, so the
// loop's end flows into its start without a click. Deterministic: the same score gives the same
// samples. A render on a worker may be given `stop`: once it is set, the render gives up between
// two notes and returns no samples.
eng::Samples renderScore(const Score& score, int sampleRate,
                         const std::atomic<bool>* stop = nullptr);

}  // namespace content::music
