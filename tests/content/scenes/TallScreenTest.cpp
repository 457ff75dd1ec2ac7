// An upright phone's window, 360x640: every text of every scene, on its open pages and on the
// ones still hidden, is laid out big enough to read. The canvas draws no text under 10 px; the
// layouts themselves must ask for at least 8.5 px, so that the floor never grows a text by more
// than a sixth and crowds it out of its box.
#include <gtest/gtest.h>

#include <cmath>

#include "../hub/HubFixture.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"
#include "game/state/StoreKeys.hpp"

namespace content::test {
namespace {

constexpr eng::Vec2 kPhone{360, 640};
constexpr float kSmallestLaidOut = 8.5f;

class TallScreen : public Hub {
  protected:
    void expectReadable(const std::string& where) {
        for (const eng::UINode& n : eng::layoutUI(world, kPhone, true)) {
            auto* t = n.object->getComponent<eng::Text>();
            if (!t || t->text.empty() || !t->enabled()) continue;
            float px = t->fontSize * n.scale;
            EXPECT_GE(px, kSmallestLaidOut)
                << where << ": " << n.object->name() << " \"" << t->text << "\" at " << px << " px";
        }
    }
};

TEST_F(TallScreen, EveryTextIsReadableOnAnUprightPhone) {
    store->setInt(hf::keys::kLanguage, 1);
    for (const std::string& scene : world.sceneNames()) {
        SCOPED_TRACE(scene);
        world.loadSceneNow(scene);
        frames(2);
        expectReadable(scene);
    }
}

}  // namespace
}  // namespace content::test
