#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/Log.hpp"
#include "engine/audio/AudioBackend.hpp"

namespace eng {
namespace {

// Clips longer than this are streamed: a few short buffers are queued on the source and refilled
// as they play, so a minutes-long music track never sits in the mixer as one block.
constexpr size_t kStreamAboveSeconds = 8;
constexpr int kStreamBuffers = 4;
constexpr size_t kStreamChunkFrames = 8192;  // about 0.19 s at 44.1 kHz; 0.74 s queued in all
// A sound that begins or ends mid-wave clicks. A streamed clip (music, whose loop starts where
// its tail left off, far from silence) fades in over its first 10 ms; a stop of anything still
// audible lets the mixer ramp it down, which it does over one of its updates, and only then
// ends it. While it fades, the voice's slot carries on with a spare source.
constexpr int kFadeInPerSecond = 100;  // 10 ms
constexpr int kFadeSources = 8;
// How long a stopped sound is left to fade: a few of the mixer's updates, at least 50 ms.
constexpr double kFadeUpdates = 2.5;
constexpr double kShortestFade = 0.05;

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
        for (int i = 0; i < AudioDevice::kMaxVoices + kFadeSources; ++i) {
            ALuint source = 0;
            alGenSources(1, &source);
            if (alGetError() != AL_NO_ERROR) break;  // the mixer's own limit is lower
            // A 2D game: every sound sits on the listener, never attenuated or panned by distance.
            alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSource3f(source, AL_POSITION, 0, 0, 0);
            alSourcef(source, AL_ROLLOFF_FACTOR, 0);
            channels_.push_back(Channel{.source = source});
        }
        int spares = std::min(kFadeSources, int(channels_.size()) / 5);
        for (size_t c = 0; c < channels_.size(); ++c)
            (c < channels_.size() - size_t(spares) ? slotChannel_ : spare_).push_back(c);
        streams_.resize(slotChannel_.size());
        ALCint refresh = 0;
        alcGetIntegerv(device_, ALC_REFRESH, 1, &refresh);
        fadeSeconds_ = std::max(kShortestFade, refresh > 0 ? kFadeUpdates / refresh : 0.0);
    }

    ~OpenAlBackend() override {
        makeCurrent();
        for (Channel& c : channels_) {
            alSourceStop(c.source);
            alSourcei(c.source, AL_BUFFER, 0);
            alDeleteSources(1, &c.source);
            if (c.buffers[0]) alDeleteBuffers(kStreamBuffers, c.buffers.data());
        }
        for (auto& [key, cached] : buffers_) alDeleteBuffers(1, &cached.buffer);
        if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    int voiceLimit() const override { return int(slotChannel_.size()); }

    bool start(int slot, const std::shared_ptr<const AudioClip>& clip,
               const VoiceParams& params) override {
        makeCurrent();
        alGetError();
        Channel& c = channel(slot);
        halt(c);
        c.clip = clip;
        streams_[size_t(slot)] = Stream{};
        if (clip->frameCount() > kStreamAboveSeconds * size_t(clip->sampleRate))
            return startStream(slot, clip, params);
        ALuint buffer = bufferFor(clip);
        if (!buffer) return false;
        alSourcei(c.source, AL_BUFFER, ALint(buffer));
        setParams(slot, params);
        alSourcePlay(c.source);
        return alGetError() == AL_NO_ERROR;
    }

    void pause(int slot) override {
        makeCurrent();
        streams_[size_t(slot)].paused = true;
        alSourcePause(channel(slot).source);
    }
    void resume(int slot) override {
        makeCurrent();
        streams_[size_t(slot)].paused = false;
        alSourcePlay(channel(slot).source);  // a paused source continues where it was
    }
    void stop(int slot) override {
        makeCurrent();
        streams_[size_t(slot)] = Stream{};
        size_t& c = slotChannel_[size_t(slot)];
        if (!audible(channels_[c]) || spare_.empty()) return halt(channels_[c]);
        // The source fades out on its own from here; the slot takes a spare one.
        alSourcef(channels_[c].source, AL_GAIN, 0);
        fading_.push_back({c, fadeSeconds_});
        c = spare_.back();
        spare_.pop_back();
    }
    void setParams(int slot, const VoiceParams& params) override {
        makeCurrent();
        ALuint s = channel(slot).source;
        Stream& st = streams_[size_t(slot)];
        alSourcef(s, AL_PITCH, params.pitch);
        alSourcef(s, AL_GAIN, params.volume);
        // A streamed voice loops by reading on from the clip's start, never by OpenAL's looping,
        // which would repeat only the buffers in the queue.
        if (st.clip) st.loop = params.loop;
        alSourcei(s, AL_LOOPING, params.loop && !st.clip ? AL_TRUE : AL_FALSE);
    }
    void pump(double seconds) override {
        makeCurrent();
        for (auto f = fading_.begin(); f != fading_.end();) {
            f->seconds -= seconds;
            if (f->seconds > 0) {
                ++f;
                continue;
            }
            halt(channels_[f->channel]);
            spare_.push_back(f->channel);
            f = fading_.erase(f);
        }
        for (size_t slot = 0; slot < streams_.size(); ++slot) {
            Stream& st = streams_[slot];
            if (!st.clip) continue;
            Channel& c = channels_[slotChannel_[slot]];
            ALint processed = 0;
            alGetSourcei(c.source, AL_BUFFERS_PROCESSED, &processed);
            for (ALint k = 0; k < processed; ++k) {
                ALuint buffer = 0;
                alSourceUnqueueBuffers(c.source, 1, &buffer);
                if (fillChunk(st, buffer)) alSourceQueueBuffers(c.source, 1, &buffer);
            }
            ALint state = AL_PLAYING, queued = 0;
            alGetSourcei(c.source, AL_SOURCE_STATE, &state);
            alGetSourcei(c.source, AL_BUFFERS_QUEUED, &queued);
            // The queue ran dry before it was refilled (a long frame): carry on from where the
            // sound stopped instead of ending the voice early.
            if (state == AL_STOPPED && queued > 0 && !st.paused) alSourcePlay(c.source);
        }
    }
    void setMasterVolume(float volume) override {
        makeCurrent();
        alListenerf(AL_GAIN, volume);
    }
    bool finished(int slot) override {
        makeCurrent();
        ALint state = AL_PLAYING;
        alGetSourcei(channel(slot).source, AL_SOURCE_STATE, &state);
        if (state != AL_STOPPED) return false;
        const Stream& st = streams_[size_t(slot)];
        return !st.clip || st.ended;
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
    // An OpenAL source with the buffers it streams through. `clip` keeps what the source plays
    // alive until it is halted, also while it fades out after its voice has gone.
    struct Channel {
        ALuint source = 0;
        std::array<ALuint, kStreamBuffers> buffers{};
        std::shared_ptr<const AudioClip> clip;
    };
    // The streaming state of one slot; `clip` is null while the slot plays a whole buffer.
    struct Stream {
        std::shared_ptr<const AudioClip> clip;
        size_t cursor = 0;   // next frame of the clip to queue
        bool loop = false;   // read on from the start at the end
        bool ended = false;  // the last frame is queued
        bool paused = false;
        bool fadeIn = false;  // the next chunk is the first
    };
    struct Fading {
        size_t channel = 0;
        double seconds = 0;  // left until it is halted
    };

    Channel& channel(int slot) { return channels_[slotChannel_[size_t(slot)]]; }

    // Playing, and loud enough that cutting it would be heard.
    bool audible(const Channel& c) {
        ALint state = AL_STOPPED;
        ALfloat gain = 0;
        alGetSourcei(c.source, AL_SOURCE_STATE, &state);
        alGetSourcef(c.source, AL_GAIN, &gain);
        return state == AL_PLAYING && gain > 0;
    }

    // Stops at once and detaches the buffer or the whole stream queue, which lets collect()
    // free the buffer.
    void halt(Channel& c) {
        alSourceStop(c.source);
        alSourcei(c.source, AL_BUFFER, 0);
        c.clip.reset();
    }

    bool startStream(int slot, const std::shared_ptr<const AudioClip>& clip,
                     const VoiceParams& params) {
        Channel& c = channel(slot);
        if (!c.buffers[0]) {
            alGenBuffers(kStreamBuffers, c.buffers.data());
            if (alGetError() != AL_NO_ERROR) {
                c.buffers = {};
                return false;
            }
        }
        Stream& st = streams_[size_t(slot)];
        st.clip = clip;
        st.fadeIn = true;
        setParams(slot, params);
        for (ALuint buffer : c.buffers)
            if (fillChunk(st, buffer)) alSourceQueueBuffers(c.source, 1, &buffer);
        alSourcePlay(c.source);
        return alGetError() == AL_NO_ERROR;
    }

    // The next chunk of the stream into `buffer`; false when nothing is left to play. A looping
    // stream's chunk runs over the clip's end into its start, so the seam is sample-exact.
    bool fillChunk(Stream& st, ALuint buffer) {
        if (st.ended) return false;
        const std::vector<int16_t>& pcm = st.clip->samples;
        chunk_.clear();
        while (chunk_.size() < kStreamChunkFrames) {
            if (st.cursor >= pcm.size()) {
                if (!st.loop) {
                    st.ended = true;
                    break;
                }
                st.cursor = 0;
            }
            size_t take = std::min(kStreamChunkFrames - chunk_.size(), pcm.size() - st.cursor);
            chunk_.insert(chunk_.end(), pcm.begin() + long(st.cursor),
                          pcm.begin() + long(st.cursor + take));
            st.cursor += take;
        }
        if (st.cursor >= pcm.size() && !st.loop) st.ended = true;
        if (chunk_.empty()) return false;
        if (st.fadeIn) {
            size_t ramp = std::min(chunk_.size(), size_t(st.clip->sampleRate / kFadeInPerSecond));
            for (size_t i = 0; i < ramp; ++i)
                chunk_[i] = int16_t(std::lround(double(chunk_[i]) * double(i) / double(ramp)));
            st.fadeIn = false;
        }
        alBufferData(buffer, AL_FORMAT_MONO16, chunk_.data(),
                     ALsizei(chunk_.size() * sizeof(int16_t)), st.clip->sampleRate);
        return true;
    }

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
    std::vector<Channel> channels_;
    std::vector<size_t> slotChannel_;  // the channel each voice slot plays on
    std::vector<size_t> spare_;        // channels free for a slot whose own one is fading
    std::vector<Fading> fading_;
    double fadeSeconds_ = kShortestFade;
    std::vector<Stream> streams_;  // one per slot
    std::vector<int16_t> chunk_;   // scratch for fillChunk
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
