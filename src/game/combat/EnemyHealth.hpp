#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// Health of one computer enemy, on its root next to AI. The first physics step at 0 or less takes
// the ragdoll apart (all hinges but the upper body's) and drops the "Enemy" tag, so the watchers
// count it as dead; the health then reads -50.
class EnemyHealth : public eng::Component {
  public:
    static constexpr int kDeadHealth = -50;

    int Health = 100;
    std::vector<eng::ObjectRef> Parts;  // the root first, then every object below it

    bool dismantled() const { return dismantled_; }

    void onCreated() override;
    void onFixedStep() override;

  private:
    void collect(eng::GameObject& object);
    void dismantle();
    bool dismantled_ = false;
};

}  // namespace hf
