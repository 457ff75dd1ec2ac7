#include "content/countin/CountIn.hpp"

#include <utility>

#include "content/countin/CountInLabel.hpp"
#include "content/countin/CountInSound.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/UIRect.hpp"
#include "game/campaign/SOUND321.hpp"

namespace content {

eng::GameObject& buildCountIn(eng::World& world, eng::GameObject& canvas, hf::CountdownKind kind,
                              std::vector<eng::ObjectRef> joysticks) {
    // One batch, so the countdown's creation step already sees its joysticks.
    world.beginBatch();
    // A little above the middle, where the fighters' heads are rarely.
    eng::GameObject& timer = eng::createElement(
        world, "ImgTimer", canvas,
        eng::RectDef{.anchorMin = {0.5f, 0.42f}, .anchorMax = {0.5f, 0.42f}, .size = {900, 420}});
    hf::CountDownBase& countdown = hf::addCountDown(timer, kind);
    countdown.Joy = std::move(joysticks);
    timer.addComponent<CountInLabel>();
    world.endBatch();
    return timer;
}

eng::GameObject& buildCountInSound(eng::World& world) {
    world.beginBatch();
    eng::GameObject& speaker = world.create("SOUND321");
    speaker.addComponent<eng::AudioSource>(countInClip());
    speaker.addComponent<hf::SOUND321>();
    world.endBatch();
    return speaker;
}

}  // namespace content
