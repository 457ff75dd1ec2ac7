#pragma once
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class Text;
}

namespace hf {

// The one-player mode page: the four personal records, read when the page is created, and the
// defence, zombie and gold modes, each started through the scene fader. A mode whose scene this
// build does not have is not requested, since the fader would cover the screen and load nothing.
class P1Menu : public eng::Component {
  public:
    eng::Ref<eng::Text> countZombieScore;   // "InvScore", the best zombie count
    eng::Ref<eng::Text> BestTimeText;       // the best defence time, "2m 15s"
    eng::Ref<eng::Text> GoldMinedText;      // "AllGoldMined", coins won in the gold mode
    eng::Ref<eng::Text> PercentPassedText;  // share of the 50 campaign levels won, no % sign

    // Registers the operations as "P1Menu.<name>" for the page's buttons.
    static void registerHandlers();

    void onCreated() override;

    void DefenceMode();
    void ZombieMode();
    void GoldMinedMode();

    // The whole part of won / 50 x 100 in single precision, as the share is shown: 1 gives 2.
    static int percentPassed(int wonLevels);

  private:
    void start(std::string_view scene);
};

}  // namespace hf
