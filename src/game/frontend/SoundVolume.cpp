/*
 * Ties one slider to one stored level. Starting puts the stored level on the slider and hooks its
 * callbacks; slider moves and the Down and Up steps then meet in follow, which updates label and
 * mixer and, when asked, the store.
 */
#include "game/frontend/SoundVolume.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Handlers.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/SoundSettings.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

void SoundVolume::registerHandlers() {
    eng::Handlers::add<SoundVolume>("SoundVolume", "Down", &SoundVolume::Down);
    eng::Handlers::add<SoundVolume>("SoundVolume", "Up", &SoundVolume::Up);
}

void SoundVolume::onStarted() {
    eng::Slider* s = slider.get();
    if (!s) return;
    s->value = float(storedVolume(world().store(), key)) / float(keys::kFullVolume);
    // The callbacks stay with the slider, so they hold a handle and test it before each call.
    eng::Ref<SoundVolume> self = this;
    s->onChanged = [self](float v) {
        if (self) self->follow(v, false);
    };
    s->onCommitted = [self](float v) {
        if (self) self->follow(v, true);
    };
    follow(s->value, false);
}

void SoundVolume::step(int delta) {
    // Counts from the stored level, not the slider's position: 95 plus 10 clamps to 100.
    int now = storedVolume(world().store(), key) + delta;
    float value = float(std::clamp(now, 0, keys::kFullVolume)) / float(keys::kFullVolume);
    if (slider) slider->setValue(value);
    follow(value, true);
}

void SoundVolume::follow(float value, bool store) {
    // Rounded, since truncating a product just under a whole percent would lose one.
    int percentValue = int(std::lround(value * float(keys::kFullVolume)));
    if (store)
        if (auto* s = world().store()) s->setInt(key, percentValue);
    if (percent) percent->text = std::to_string(percentValue) + "\u00a0%";
    // What is heard follows the slider while it moves; the store only when it settles.
    if (auto* device = world().audio()) device->setGroupVolume(group, volumeGain(value));
}

}  // namespace hf
