/*
 * Keeps at most one tracked voice on the world's audio device in step with a component's settings.
 * play() ends the old voice, starts a new one and remembers the device, the id and the parameters
 * it sent; onFrame() then sends later changes. Stopping, disabling and destruction all go through
 * release(), which clears that state. With no device, local_ alone records playing or paused.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"

namespace eng {
namespace {

bool same(const VoiceParams& a, const VoiceParams& b) {
    return a.pitch == b.pitch && a.volume == b.volume && a.loop == b.loop && a.group == b.group;
}

}  // namespace

AudioSource::~AudioSource() {
    release();
}

bool AudioSource::canPlay() {
    if (!isLive()) {
        // A sound from a switched-off object would outlive what the player can see.
        if (!warnedNotLive_)
            Log::warn("AudioSource on '" + gameObject().name() +
                      "': cannot play while disabled or inactive");
        warnedNotLive_ = true;
        return false;
    }
    if (!clip) {
        if (!warnedNoClip_) Log::warn("AudioSource on '" + gameObject().name() + "' has no clip");
        warnedNoClip_ = true;
        return false;
    }
    return true;
}

void AudioSource::playOneShot() {
    if (!canPlay()) return;
    if (AudioDevice* device = world().audio()) {
        VoiceParams once = params();
        once.loop = false;
        // The returned id is dropped, so neither release() nor onFrame() can reach this voice.
        device->play(clip, once, gameObject().name());
    }
}

void AudioSource::play() {
    // canPlay() is called here only for its warning, and the return comes before release(), so a
    // refused call leaves the source's state untouched. A missing clip is found after release()
    // and does end the old sound.
    if (!isLive()) {
        canPlay();
        return;
    }
    release();
    if (!canPlay()) return;
    device_ = world().audio();
    if (!device_) {
        local_ = Local::Playing;
        return;
    }
    sent_ = params();
    // With all voices busy this is kNoVoice while device_ stays set: isPlaying() still asks the
    // device, and onFrame() sends nothing.
    voice_ = device_->play(clip, sent_, gameObject().name());
}

void AudioSource::pause() {
    if (device_)
        device_->pause(voice_);
    else if (local_ == Local::Playing)
        local_ = Local::Paused;
}

void AudioSource::resume() {
    if (device_)
        device_->resume(voice_);
    else if (local_ == Local::Paused)
        local_ = Local::Playing;
}

void AudioSource::stop() {
    release();
}

bool AudioSource::isPlaying() const {
    return device_ ? device_->isPlaying(voice_) : local_ == Local::Playing;
}

bool AudioSource::isPaused() const {
    return device_ ? device_->isPaused(voice_) : local_ == Local::Paused;
}

float AudioSource::time() const {
    return device_ ? device_->position(voice_) : 0.0f;
}

void AudioSource::release() {
    if (device_ && voice_ != kNoVoice) device_->stop(voice_);
    device_ = nullptr;
    voice_ = kNoVoice;
    local_ = Local::Stopped;
}

void AudioSource::onStarted() {
    if (playOnStart) play();
}

void AudioSource::onFrame() {
    if (!device_ || voice_ == kNoVoice || same(params(), sent_)) return;
    sent_ = params();
    device_->setParams(voice_, sent_);
}

void AudioSource::onDisabled() {
    release();
}

void AudioSource::onDestroyed() {
    release();
}

}  // namespace eng
