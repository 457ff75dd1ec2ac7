#pragma once
#include "game/weapons/Shooter.hpp"

namespace hf {

// The bow's shooter.
class Gun : public Shooter {};

}  // namespace hf
