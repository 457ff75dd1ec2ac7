#pragma once
#include "game/arena/weapons/Shooter.hpp"

namespace hf {

// The egg launcher's shooter; it fires exactly as the bow's does.
class Egg : public Shooter {};

}  // namespace hf
