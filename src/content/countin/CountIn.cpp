/*
 * Puts together the two objects of a count-in: a timer element under the canvas and a separate
 * speaker. The mode's kind picks the countdown script, and the label beside it reads that script's
 * time `i` on each draw, so the timer needs no further wiring between the two. The speaker is
 * built by its own call and holds no reference to the timer.
 */
#include "content/countin/CountIn.hpp"

#include <utility>

#include "content/countin/CountInLabel.hpp"
#include "content/countin/CountInSound.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/UIRect.hpp"
#include "game/campaign/CounDown2PGame.hpp"
#include "game/campaign/CountDown.hpp"
#include "game/modes/SOUND321.hpp"
#include "game/modes/defence/CountDownDeff.hpp"
#include "game/modes/duel/CountDownInv.hpp"
#include "game/modes/gold/CountDounBonus.hpp"
#include "game/modes/netplay/CountDownFriend.hpp"
#include "game/modes/online/MPCountDown.hpp"
#include "game/modes/zombies/CountDownInvMode.hpp"
#include "game/modes/zombies/CountDownZombie2P.hpp"

namespace content {

hf::CountDownBase& addCountDown(eng::GameObject& object, hf::CountdownKind kind) {
    switch (kind) {
        case hf::CountdownKind::Campaign:
            return object.addComponent<hf::CountDown>();
        case hf::CountdownKind::Campaign2P:
            return object.addComponent<hf::CounDown2PGame>();
        case hf::CountdownKind::Bonus:
            return object.addComponent<hf::CountDounBonus>();
        case hf::CountdownKind::Defence:
            return object.addComponent<hf::CountDownDeff>();
        case hf::CountdownKind::Duel:
            return object.addComponent<hf::CountDownInv>();
        case hf::CountdownKind::Zombie:
            return object.addComponent<hf::CountDownInvMode>();
        case hf::CountdownKind::Zombie2P:
            return object.addComponent<hf::CountDownZombie2P>();
        case hf::CountdownKind::FriendDuel:
            return object.addComponent<hf::CountDownFriend>();
        // Online leaves the switch and shares the final return with any value that has no case, so
        // a new kind without one gets MPCountDown.
        case hf::CountdownKind::Online:
            break;
    }
    return object.addComponent<hf::MPCountDown>();
}

// The label uses only this element's centre and scale; the word's width is limited by
// CountInLabel::maxWidth, not by the 900 here.
eng::GameObject& buildCountIn(eng::World& world, eng::GameObject& canvas, hf::CountdownKind kind,
                              std::vector<eng::ObjectRef> joysticks) {
    // One batch, so the countdown's creation step already sees its joysticks.
    world.beginBatch();
    // A little above the middle, where the fighters' heads are rarely.
    eng::GameObject& timer = eng::createElement(
        world, "ImgTimer", canvas,
        eng::RectDef{.anchorMin = {0.5f, 0.42f}, .anchorMax = {0.5f, 0.42f}, .size = {900, 420}});
    hf::CountDownBase& countdown = addCountDown(timer, kind);
    // Has to come before endBatch, or the creation step would find an empty list.
    countdown.Joy = std::move(joysticks);
    // The label searches its own object before the parents, so it finds this countdown first while
    // that is enabled.
    timer.addComponent<CountInLabel>();
    world.endBatch();
    return timer;
}

eng::GameObject& buildCountInSound(eng::World& world) {
    // Batched so that the clip's source is already in place when the script's creation step runs.
    world.beginBatch();
    eng::GameObject& speaker = world.create("SOUND321");
    speaker.addComponent<eng::AudioSource>(countInClip());
    speaker.addComponent<hf::SOUND321>();
    world.endBatch();
    return speaker;
}

}  // namespace content
