#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// Health of the one fighter of the one-player modes. At 0 or less the fighter falls apart and the
// running mode's end-of-fight routine takes over (see FightEnd.hpp).
class PlayerHealth : public eng::Component {
  public:
    int iHealth = 100;  // the template may start it elsewhere; bars treat 100 as full
    std::vector<eng::ObjectRef> Parts2;  // the limbs whose hinges come apart at death

    void onCreated() override;
    void onFixedStep() override;

  private:
    void dismantle();
    bool warnedNoRoutine_ = false;
};

}  // namespace hf
