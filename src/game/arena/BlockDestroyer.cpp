/*
 * Wears a block down contact by contact until it breaks. onContactBegun lowers Health, crackStage
 * turns what is left into a picture index, and showCrack puts that picture on the sprite found in
 * onCreated. An index of -1 means no picture is left to show, so the block is destroyed.
 */
#include "game/arena/BlockDestroyer.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/state/ModeRules.hpp"
#include "game/state/Names.hpp"

namespace hf {

// Integer division groups health by tens: 99 and 90 both give 9 - 9 = 0, 89 gives 1, and 9 gives 9
// - 0 = 9.
int BlockDestroyer::crackStage(int health) {
    if (health < 1 || health > 99) return -1;
    return 9 - health / 10;
}

void BlockDestroyer::onCreated() {
    if (!Des) Des = gameObject().getComponent<eng::SpriteRenderer>();
}

void BlockDestroyer::onContactBegun(const eng::Collision& contact) {
    // A block already breaking this frame may still hear other contacts of the same step; it
    // must not pay its coin twice.
    if (!fightOn(&ModeRules::goldField) || gameObject().destroyPending()) return;
    const eng::GameObject* other = contact.other.get();
    bool playerLimb =
        other && (other->compareTag(tags::kPlayer) || other->compareTag(tags::kPlayerBody));
    // An empty `other` counts as a hard hit too. With DMG 10 a limb takes 100 to 90 (stage 0), a
    // hard hit 100 to 70 (stage 2).
    Health -= playerLimb ? DMG : kHardHit * DMG;
    int stage = crackStage(Health);
    if (stage >= 0) {
        showCrack(stage);
        return;
    }
    if (isGold) match().bonus.CoinWin += 1;
    world().destroy(&gameObject());
}

void BlockDestroyer::showCrack(int stage) {
    if (size_t(stage) >= DestImg.size() || !DestImg[size_t(stage)]) {
        // A missing picture is logged once per block; the sprite keeps its previous picture and
        // the damage still counts.
        if (!warnedPictures_)
            eng::Log::warn("BlockDestroyer on '" + gameObject().name() +
                           "': no crack picture for stage " + std::to_string(stage));
        warnedPictures_ = true;
        return;
    }
    if (eng::SpriteRenderer* sprite = Des.get()) sprite->texture = DestImg[size_t(stage)];
}

}  // namespace hf
