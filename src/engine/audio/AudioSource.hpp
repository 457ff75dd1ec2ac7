#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/audio/AudioDevice.hpp"

namespace eng {

// Plays one clip at a time on the world's audio device. Settings may be changed at any time; a
// playing voice picks them up on the next frame. Disabling the component or deactivating its object
// stops the sound, and so does destroying it.
//
// Without a device (world().audio() is null, as in small tests) the source keeps its own
// playing/paused state, but time does not move it, so a clip never ends by itself.
class AudioSource : public Component {
  public:
    std::shared_ptr<const AudioClip> clip;
    float pitch = 1;
    float volume = 1;
    bool loop = false;
    bool playOnStart = false;
    int group = 0;  // the device's mixer group (AudioDevice::setGroupVolume)

    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<const AudioClip> clip_) : clip(std::move(clip_)) {}
    ~AudioSource() override;

    void play();  // from the beginning, also when already playing
    // Plays the clip once more on a voice of its own that this source never stops: the sound
    // carries on when the object is switched off or destroyed (a click on a button that closes
    // its own panel). Needs a live source, like play().
    void playOneShot();
    void pause();            // keeps the position
    void resume();           // continues a paused sound; does nothing otherwise
    void stop();             // back to the beginning
    bool isPlaying() const;  // false while paused
    bool isPaused() const;
    float time() const;  // seconds into the clip

    void onStarted() override;
    void onFrame() override;
    void onDisabled() override;
    void onDestroyed() override;

  private:
    enum class Local { Stopped, Playing, Paused };

    VoiceParams params() const { return {pitch, volume, loop, group}; }
    bool canPlay();
    void release();

    AudioDevice* device_ = nullptr;  // the device voice_ lives on
    VoiceId voice_ = kNoVoice;
    VoiceParams sent_;
    Local local_ = Local::Stopped;
    bool warnedNoClip_ = false;
    bool warnedNotLive_ = false;
};

}  // namespace eng
