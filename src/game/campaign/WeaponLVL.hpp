#pragma once
#include <array>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "game/state/MatchState.hpp"

namespace hf {

// One per player fighter: holds its nine weapon objects, all hidden, and shows the one the running
// mode chose when an equip request comes (the match state's equipWeapon, which the first fighter
// whose frame sees it uses up). Weapon N is element N - 1 of `Weapons`:
// 1 Stick, 2 Motuga, 3 Kirka, 4 Sword, 5 Luk, 6 Molot, 7 Kosa, 8 SuperSword, 9 Egg.
class WeaponLVL : public eng::Component {
  public:
    static constexpr int kWeaponCount = 9;
    static constexpr int kBonusWeapon = MatchState::Bonus::kPickaxe;

    std::array<eng::ObjectRef, kWeaponCount> Weapons;
    bool isActive2 = false;  // this fighter's own request (two players on one device)

    // Hides every weapon of the fighter.
    void Wreset();

    void onCreated() override;
    void onFrame() override;
};

}  // namespace hf
