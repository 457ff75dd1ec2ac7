#pragma once
#include "game/arena/weapons/Shooter.hpp"

namespace hf {

// The bow's shooter.
class Gun : public Shooter {};

}  // namespace hf
