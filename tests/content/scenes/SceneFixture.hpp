#pragma once
// A world with every template and scene of the game registered, an in-memory store and input, run
// at fixed 1/60 s frames, as the headless program runs it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "content/Content.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "game/state/SharedFlags.hpp"

namespace content::test {

class GameScene : public ::testing::Test {
  protected:
    explicit GameScene(uint64_t seed) : seed_(seed) {}

    void SetUp() override {
        hf::resetSharedFlags();
        eng::Random::seed(seed_);
        eng::Log::setEchoToStderr(false);
        world.setStore(store.get());
        world.setInput(&input);
        registerAll(world);
    }
    void TearDown() override {
        hf::resetSharedFlags();
        eng::Log::setEchoToStderr(true);
    }
    void frame() {
        world.runFrame(1.0f / 60);
        input.beginFrame();
    }
    void seconds(float s) {
        for (int i = 0; i < int(s * 60 + 0.5f); ++i) frame();
    }

    std::unique_ptr<eng::ProgressStore> store = eng::ProgressStore::inMemory();
    eng::Input input;
    eng::World world;

  private:
    uint64_t seed_;
};

}  // namespace content::test
