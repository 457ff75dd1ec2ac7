#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Log.hpp"
#include "engine/audio/AudioBackend.hpp"

namespace eng {
namespace {

struct LoopbackApi {
    LPALCLOOPBACKOPENDEVICESOFT open = nullptr;
    LPALCISRENDERFORMATSUPPORTEDSOFT supports = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
};

bool loadLoopbackApi(LoopbackApi& api) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
    api.open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    api.supports = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    api.render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    return api.open && api.supports && api.render;
}

class OpenAlBackend final : public AudioBackend {
  public:
    OpenAlBackend(ALCdevice* device, ALCcontext* context, LPALCRENDERSAMPLESSOFT render)
        : device_(device), context_(context), render_(render) {
        makeCurrent();
        for (int i = 0; i < AudioDevice::kMaxVoices; ++i) {
            ALuint source = 0;
            alGenSources(1, &source);
            if (alGetError() != AL_NO_ERROR) break;  // the mixer's own limit is lower
            // A 2D game: every sound sits on the listener, never attenuated or panned by distance.
            alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSource3f(source, AL_POSITION, 0, 0, 0);
            alSourcef(source, AL_ROLLOFF_FACTOR, 0);
            sources_.push_back(source);
        }
    }

    ~OpenAlBackend() override {
        makeCurrent();
        for (ALuint s : sources_) {
            alSourceStop(s);
            alSourcei(s, AL_BUFFER, 0);
        }
        if (!sources_.empty()) alDeleteSources(ALsizei(sources_.size()), sources_.data());
        for (auto& [key, cached] : buffers_) alDeleteBuffers(1, &cached.buffer);
        if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    int voiceLimit() const override { return int(sources_.size()); }

    bool start(int slot, const std::shared_ptr<const AudioClip>& clip,
               const VoiceParams& params) override {
        makeCurrent();
        alGetError();
        ALuint buffer = bufferFor(clip);
        if (!buffer) return false;
        ALuint s = sources_[size_t(slot)];
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, ALint(buffer));
        setParams(slot, params);
        alSourcePlay(s);
        return alGetError() == AL_NO_ERROR;
    }

    void pause(int slot) override {
        makeCurrent();
        alSourcePause(sources_[size_t(slot)]);
    }
    void resume(int slot) override {
        makeCurrent();
        alSourcePlay(sources_[size_t(slot)]);  // a paused source continues where it was
    }
    void stop(int slot) override {
        makeCurrent();
        alSourceStop(sources_[size_t(slot)]);
        alSourcei(sources_[size_t(slot)], AL_BUFFER, 0);  // lets collect() free the buffer
    }
    void setParams(int slot, const VoiceParams& params) override {
        makeCurrent();
        ALuint s = sources_[size_t(slot)];
        alSourcef(s, AL_PITCH, params.pitch);
        alSourcef(s, AL_GAIN, params.volume);
        alSourcei(s, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
    }
    void setMasterVolume(float volume) override {
        makeCurrent();
        alListenerf(AL_GAIN, volume);
    }
    bool finished(int slot) override {
        makeCurrent();
        ALint state = AL_PLAYING;
        alGetSourcei(sources_[size_t(slot)], AL_SOURCE_STATE, &state);
        return state == AL_STOPPED;
    }
    bool connected() override {
        if (!alcIsExtensionPresent(device_, "ALC_EXT_disconnect")) return true;
        ALCint value = 1;
        alcGetIntegerv(device_, ALC_CONNECTED, 1, &value);
        return value != 0;
    }
    void collect() override {
        makeCurrent();
        for (auto it = buffers_.begin(); it != buffers_.end();) {
            if (it->second.clip.expired()) {
                alDeleteBuffers(1, &it->second.buffer);
                it = buffers_.erase(it);
            } else {
                ++it;
            }
        }
    }
    bool render(int16_t* interleaved, int frames) override {
        if (!render_ || frames <= 0) return false;
        makeCurrent();
        render_(device_, interleaved, frames);
        return true;
    }

  private:
    struct Cached {
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer = 0;
    };

    // Only one OpenAL context is current per process; a second device (a loopback in a test, say)
    // must not receive this device's calls.
    void makeCurrent() {
        if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
    }

    ALuint bufferFor(const std::shared_ptr<const AudioClip>& clip) {
        auto it = buffers_.find(clip.get());
        if (it != buffers_.end()) {
            if (it->second.clip.lock() == clip) return it->second.buffer;
            // Another clip now lives at the address of one that was freed.
            alDeleteBuffers(1, &it->second.buffer);
            buffers_.erase(it);
        }
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, clip->samples.data(),
                     ALsizei(clip->samples.size() * sizeof(int16_t)), clip->sampleRate);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            alGetError();
            return 0;
        }
        buffers_[clip.get()] = Cached{clip, buffer};
        return buffer;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    LPALCRENDERSAMPLESSOFT render_;
    std::vector<ALuint> sources_;
    std::map<const AudioClip*, Cached> buffers_;
};

std::unique_ptr<AudioBackend> finish(ALCdevice* device, const ALCint* attributes,
                                     LPALCRENDERSAMPLESSOFT render, const char* what) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        Log::warn(std::string("Audio: OpenAL could not create a context for the ") + what);
        alcCloseDevice(device);
        return nullptr;
    }
    auto backend = std::make_unique<OpenAlBackend>(device, context, render);
    if (backend->voiceLimit() == 0) {
        Log::warn(std::string("Audio: OpenAL gave no sources on the ") + what);
        return nullptr;
    }
    return backend;
}

}  // namespace

std::unique_ptr<AudioBackend> openOpenAlDefault() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::warn("Audio: no sound output device could be opened; continuing silently");
        return nullptr;
    }
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    auto backend = finish(device, nullptr, nullptr, "default output");
    if (backend) Log::info(std::string("Audio: playing through '") + (name ? name : "?") + "'");
    return backend;
}

std::unique_ptr<AudioBackend> openOpenAlLoopback(int sampleRate) {
    LoopbackApi api;
    if (!loadLoopbackApi(api)) {
        Log::warn("Audio: this OpenAL has no loopback rendering");
        return nullptr;
    }
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 0};
    ALCdevice* device = api.open(nullptr);
    if (!device) {
        Log::warn("Audio: OpenAL could not open a loopback device");
        return nullptr;
    }
    if (sampleRate <= 0 || !api.supports(device, sampleRate, ALC_STEREO_SOFT, ALC_SHORT_SOFT)) {
        Log::warn("Audio: loopback rendering at " + std::to_string(sampleRate) +
                  " Hz stereo 16-bit is not supported");
        alcCloseDevice(device);
        return nullptr;
    }
    return finish(device, attributes, api.render, "loopback device");
}

}  // namespace eng
