/*
 * Runs the daily gift from offer to payout: opening a box draws the amount and uncovers the
 * collect button, and collecting pays it out, raises the day counter and hides the panel. The date
 * stored under kGiftOffered marks a gift as not yet collected, while a flag shared by the whole
 * process stops offerStillOpen from answering yes again in the same run.
 */
#include "game/frontend/DayBonus.hpp"

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/BoxOpen.hpp"
#include "game/frontend/RewardRise.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StoreKeys.hpp"
#include "game/state/StoreOps.hpp"

namespace hf {

void DayBonus::onStarted() {
    if (ButtonCollect) ButtonCollect->setActive(false);
    const eng::ProgressStore* store = world().store();
    if (Day) Day->text = std::to_string(store ? store->getInt(keys::kDay) : 0);
}

void DayBonus::openBox(int box) {
    // The first box opened settles the amount; later presses neither draw again nor open another
    // box.
    if (isCollect) return;
    const eng::ObjectRef* boxes[] = {&B1, &B2, &B3, &B4};
    eng::Ref<eng::Text>* amounts[] = {&T1, &T2, &T3, &T4};
    // The upper bound is left out: a draw of 3 gives 1500, and the highest, 5, gives 2500.
    WinMoney = kCoinStep * eng::Random::range(1, 6);
    if (const eng::ObjectRef& b = *boxes[box - 1])
        if (auto* animation = b->getComponent<BoxOpen>()) animation->Play();
    if (eng::Text* amount = amounts[box - 1]->get()) amount->text = std::to_string(WinMoney);
    if (ButtonCollect) ButtonCollect->setActive(true);
    isCollect = true;
    // The box is a sound effect like any other: the player's "SFX" switch silences it too.
    if (Aud && soundEffectsOn(world())) Aud->playOneShot();
}

void DayBonus::Collect() {
    if (auto* store = world().store()) {
        addMoney(*store, WinMoney);
        addSaturating(*store, keys::kDay, 1);
        // offerStillOpen accepts no date of 0, so this ends the offer for later runs too.
        store->setInt(keys::kGiftOffered, 0);
    }
    gameObject().setActive(false);
    showCoinsPaid(world(), WinMoney);
}

void DayBonus::offer(eng::ProgressStore& store, int date) {
    store.setInt(keys::kGiftOffered, date);
    offeredInThisRun_ = true;
}

bool DayBonus::offerStillOpen(const eng::ProgressStore& store, int date) {
    // With 20240315 stored, a new run on that date gets true; on 20240316 the dates differ and it
    // gets false.
    return !offeredInThisRun_ && date != 0 && store.getInt(keys::kGiftOffered) == date;
}

void DayBonus::registerHandlers() {
    using H = eng::Handlers;
    H::add<DayBonus>("DayBonus", "SetBonus1", &DayBonus::SetBonus1);
    H::add<DayBonus>("DayBonus", "SetBonus2", &DayBonus::SetBonus2);
    H::add<DayBonus>("DayBonus", "SetBonus3", &DayBonus::SetBonus3);
    H::add<DayBonus>("DayBonus", "SetBonus4", &DayBonus::SetBonus4);
    H::add<DayBonus>("DayBonus", "Collect", &DayBonus::Collect);
}

}  // namespace hf
