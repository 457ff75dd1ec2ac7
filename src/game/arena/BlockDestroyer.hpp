#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/render/Texture.hpp"

namespace eng {
class SpriteRenderer;
}

namespace hf {

// A diggable block of the gold mode. Once the bonus fight is on, every new contact chips it: a
// player's limb by `DMG`, anything else (a swung tool, a thrown body) by three times that. Each
// ten points lost show the next crack picture; past the last one the block breaks, and a gold
// block pays one coin into the round's winnings as it goes.
class BlockDestroyer : public eng::Component {
  public:
    static constexpr int kStages = 10;
    static constexpr int kHardHit = 3;  // damage factor of colliders that are not player limbs

    int Health = 100;
    int DMG = 0;
    eng::Ref<eng::SpriteRenderer> Des;     // the block's picture; its own sprite unless set
    std::vector<eng::TexturePtr> DestImg;  // the crack pictures, lightest first
    bool isGold = false;

    void onCreated() override;
    void onContactBegun(const eng::Collision& contact) override;

    // Which crack picture a health shows: 0 for 90..99 down to 9 for 1..9; -1 outside 1..99,
    // where the block breaks.
    static int crackStage(int health);

  private:
    void showCrack(int stage);
    bool warnedPictures_ = false;
};

}  // namespace hf
