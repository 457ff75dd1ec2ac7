#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace eng {
class GameObject;
}

namespace content {

// Three groans of a zombie: a low, rough voice that wavers and sinks, with breath under it.
const std::vector<std::shared_ptr<const eng::AudioClip>>& zombieGroans();

// Gives a zombie's root its voice: an audio source and the groaning script with the clips above.
void giveZombieVoice(eng::GameObject& root);

}  // namespace content
