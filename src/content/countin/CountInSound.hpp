#pragma once
#include <memory>

#include "engine/audio/AudioClip.hpp"

namespace content {

// The count-in sound, four seconds long and in step with the count: a short beep as "3", "2" and
// "1" appear (0, 1 and 2 s), and at 3 s a higher, longer and brighter tone for the fight word with
// a whoosh of noise that swells into it and sweeps away after it.
std::shared_ptr<const eng::AudioClip> countInClip();

}  // namespace content
