#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioDevice.hpp"

namespace eng {

// What a sound output does for the device's book of voices; slots match the book's slots. Internal
// to the audio module: scripts talk to AudioDevice and AudioSource only.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual int voiceLimit() const = 0;
    virtual bool start(int slot, const std::shared_ptr<const AudioClip>& clip,
                       const VoiceParams& params) = 0;
    virtual void pause(int slot) = 0;
    virtual void resume(int slot) = 0;
    virtual void stop(int slot) = 0;
    virtual void setParams(int slot, const VoiceParams& params) = 0;
    virtual void setMasterVolume(float volume) = 0;
    // True when the output has ended this slot's sound by itself.
    virtual bool finished(int slot) = 0;
    virtual bool connected() = 0;
    // Keeps streamed voices fed and ends the fades of stopped ones, `seconds` after the last
    // call; called once per update, before finished() is asked.
    virtual void pump(double seconds) = 0;
    // Frees what is kept for clips that nobody holds any more.
    virtual void collect() = 0;
    virtual bool render(int16_t* interleaved, int frames) = 0;
};

// OpenAL outputs; null (with the reason logged) when unavailable.
std::unique_ptr<AudioBackend> openOpenAlDefault();
std::unique_ptr<AudioBackend> openOpenAlLoopback(int sampleRate);

}  // namespace eng
