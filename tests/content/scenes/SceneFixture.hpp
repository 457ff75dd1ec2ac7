#pragma once
// The test kit's world with every template and scene of the game registered, run at fixed 1/60 s
// frames, as the headless program runs it. The device reports a network, so that the online duel
// does not depend on the machine the tests run on.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "content/Content.hpp"
#include "game/modes/online/MPModeUI.hpp"
#include "platform/device/Reachability.hpp"
#include "support/GameWorld.hpp"

namespace content::test {

class GameScene : public ::testing::Test, public hf::test::GameWorld {
  protected:
    explicit GameScene(uint64_t seed) : GameWorld({.seed = seed}) {}

    void SetUp() override {
        plat::device::setNetworkReachability(network);
        registerAll(world);
    }
    void frame() { frames(1); }

    // The online duel's handshake with its draws overridden before the scene's first frame: the
    // player has the longest time to press ready, and the opponent is ready at once. Then ready
    // is pressed; the count-in runs from the next frame.
    bool pressReadyOnline() {
        auto* online = world.findComponent<hf::MPModeUI>();
        if (!online) return false;
        online->TimeToDisInt = 29;
        online->r1 = 9;
        return click("ReadyButton");
    }

    std::shared_ptr<plat::device::FixedReachability> network =
        std::make_shared<plat::device::FixedReachability>(
            plat::device::Reachability::ViaLocalAreaNetwork);
};

}  // namespace content::test
