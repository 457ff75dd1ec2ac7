// The nine weapons held up to be looked at: a fighter for each, hanging by its head from a rope
// so that it stays upright without anyone steering it, the weapon in its near hand. They face
// left, so the bow and the egg launcher keep firing into the wall behind the rack.
#include <string>

#include "content/fighters/Fighters.hpp"
#include "content/fighters/weapons/Weapons.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/PaintCache.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "game/campaign/WeaponLVL.hpp"
#include "game/combat/move.hpp"

namespace content {
namespace {

constexpr float kSpacing = 1.6f;
constexpr float kWaistHeight = 2.3f;  // the soles hang clear of the floor
constexpr float kRopeLength = 6;

// Shows one weapon of its fighter once WeaponLVL has hidden them all.
class RackWeapon : public eng::Component {
  public:
    int weapon = 1;
    void onStarted() override {
        auto* choice = gameObject().getComponent<hf::WeaponLVL>();
        if (!choice || weapon < 1 || weapon > hf::WeaponLVL::kWeaponCount) return;
        if (eng::GameObject* held = choice->Weapons[size_t(weapon - 1)].get())
            held->setActive(true);
    }
};

void hang(eng::World& w, eng::GameObject& head) {
    eng::GameObject& hook = w.create("Hook");
    hook.setPosition(head.position());
    hook.addComponent<eng::Rigidbody>(eng::RigidbodyDef{.type = eng::BodyType::Kinematic});
    hook.addComponent<eng::HingeJoint>(eng::HingeDef{.connected = &head});
    eng::TexturePtr ropeArt = eng::paintCache().get("WeaponRack/rope", [] {
        return eng::Texture::make("rope", 2, 8, eng::Color::rgb(0x3B2A1E));
    });
    eng::GameObject& rope = w.create("Rope", &hook);
    rope.setLocalPosition({0, kRopeLength / 2});
    rope.addComponent<eng::SpriteRenderer>(ropeArt, eng::Vec2{0.06f, kRopeLength}).sortingOrder =
        -4;
}

}  // namespace

void placeWeaponRack(eng::World& w, eng::Vec2 origin) {
    for (int n = 1; n <= hf::WeaponLVL::kWeaponCount; ++n) {
        FighterRig rig =
            buildFighter(w, {.skin = n,
                             .name = "Rack" + std::to_string(n),
                             .headTag = "Untagged",  // nobody's fighter: no pickups, no chasers
                             .bodyTag = "Untagged",
                             .position = origin - eng::Vec2{kSpacing * float(n - 1), -kWaistHeight},
                             .faceLeft = true});
        if (auto* steering = rig.root->getComponent<hf::move>()) steering->setEnabled(false);
        rig.root->addComponent<RackWeapon>().weapon = n;
        hang(w, *rig[Limb::Head]);
    }
}

}  // namespace content
