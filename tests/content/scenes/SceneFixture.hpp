#pragma once
// The test kit's world with every template and scene of the game registered, run at fixed 1/60 s
// frames, as the headless program runs it.
#include <gtest/gtest.h>

#include <cstdint>

#include "content/Content.hpp"
#include "support/GameWorld.hpp"

namespace content::test {

class GameScene : public ::testing::Test, public hf::test::GameWorld {
  protected:
    explicit GameScene(uint64_t seed) : GameWorld({.seed = seed}) {}

    void SetUp() override { registerAll(world); }
    void frame() { frames(1); }
};

}  // namespace content::test
