#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/render/Texture.hpp"

namespace eng {
class GameObject;
}

namespace hf {

// A row of spikes. A player limb that lands on them costs its fighter 2 (unless a shield or
// invulnerability runs in the campaign); with `isAiDamaged` they also take 2 from a living enemy.
// The first bloody hit paints them red for the rest of the scene, when blood is shown.
class Ships : public eng::Component {
  public:
    static constexpr int kStab = 2;
    static constexpr float kEffectDepth = 2;

    std::string blood;         // blood-splash template, taken at start from the main camera
    bool isAiDamaged = false;  // enemies are hurt too
    bool isBlood = false;      // the bloody picture is showing
    eng::TexturePtr normalS;   // clean picture
    eng::TexturePtr bloodS;    // bloody picture
    eng::Vec2 point;           // last contact point

    void onStarted() override;
    void onContactBegun(const eng::Collision& contact) override;

  private:
    void hurtEnemy(const eng::Collision& contact, eng::GameObject& limb);
    void campaignHurt(const eng::Collision& contact, eng::GameObject& limb);
    void twoPlayerHurt(const eng::Collision& contact, eng::GameObject& limb);
    void takePoint(const eng::Collision& contact);
    void splash();
    void makeBloody();
    bool bloodShown() const;
};

}  // namespace hf
