#pragma once
// The world every game test starts from: an in-memory store, input, a world with both attached,
// the match state and the platform's services as a fresh process has them, the random generator
// seeded, the log kept from stderr, and fixed 1/60 s frames. Fixtures derive from it (beside
// ::testing::Test) or hold one.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ProgressStore.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/UIAutomation.hpp"
#include "support/MutedLog.hpp"
#include "support/ProcessState.hpp"

namespace hf::test {

inline constexpr float kFrameSeconds = 1.0f / 60;

struct WorldSetup {
    uint64_t seed = 1;
    // Without input a world's scripts see none, as in a scene built only to be looked at.
    bool input = true;
};

class GameWorld {
  public:
    explicit GameWorld(WorldSetup setup = {}) {
        resetProcessState();
        eng::Random::seed(setup.seed);
        world.setStore(store.get());
        if (setup.input) world.setInput(&input);
    }
    // The state goes back before the world does, so a test leaves nothing behind for the next.
    ~GameWorld() { resetProcessState(); }
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // Each frame sees the keys pressed before it; they are spent afterwards.
    void frames(int n) {
        for (int k = 0; k < n; ++k) {
            world.runFrame(kFrameSeconds);
            input.beginFrame();
        }
    }
    void seconds(float s) { frames(int(s * 60 + 0.5f)); }
    // Runs frames until `done` holds, at most `limit` seconds; whether it came to hold.
    template <class Done>
    bool secondsUntil(Done done, float limit) {
        for (int n = int(limit * 60 + 0.5f); n > 0 && !done(); --n) frames(1);
        return done();
    }
    // Presses the button on the active object of that name, as a pointer would.
    bool click(std::string_view buttonName) { return eng::clickButton(world, buttonName); }

    MutedLog muted;  // first, so that nothing built below reaches stderr
    std::unique_ptr<eng::ProgressStore> store = eng::ProgressStore::inMemory();
    eng::Input input;
    eng::World world;
};

}  // namespace hf::test
