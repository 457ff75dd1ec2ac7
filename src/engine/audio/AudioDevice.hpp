#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace eng {

class World;
class AudioBackend;

// A playing or paused sound on the device. Ids are never reused, so a stale id simply reads as
// stopped instead of reaching a newer sound.
using VoiceId = uint64_t;
inline constexpr VoiceId kNoVoice = 0;

struct VoiceParams {
    float pitch = 1;   // playback speed; clamped to [kMinPitch, kMaxPitch]
    float volume = 1;  // clamped to [0, 1]
    bool loop = false;
    int group = 0;  // mixer group whose volume also scales this voice; [0, kGroups)
};

// One row of the device's listing, for the automation `sounds` command and for tests.
struct SourceState {
    VoiceId voice = kNoVoice;
    std::string clip;
    std::string owner;  // who started it, e.g. the AudioSource's object name
    bool playing = false;
    bool paused = false;
    bool loop = false;
    float position = 0;  // seconds into the clip
    float duration = 0;
    float pitch = 1;
    float volume = 1;
    int group = 0;
    float gain = 1;  // what reaches the output: volume x the group's volume
};

// The sound output and the book of voices. The book is the same for every device: each update
// advances every playing voice by dt x pitch, ends a non-looping voice at its clip's end and wraps
// a looping one, so a silent (headless) run reports exactly the states a real one does. A real
// device additionally mirrors each voice onto an OpenAL source, and a voice OpenAL finishes early
// ends too.
class AudioDevice {
  public:
    static constexpr int kMaxVoices = 32;
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 8.0f;
    // Mixer groups let a game turn whole families of sounds up or down (music, effects, voice)
    // without touching the sources that play them.
    static constexpr int kGroups = 4;

    // With silent=false opens the system's default output; when there is none, logs one line and
    // returns a silent device instead. Never returns null.
    static std::unique_ptr<AudioDevice> open(bool silent);
    // A real OpenAL mixer that plays into memory, stereo 16-bit at `sampleRate`, pulled by
    // render(): for recording a run's sound and for checking the OpenAL path without speakers. Null
    // (and a log line) when the library cannot provide one.
    static std::unique_ptr<AudioDevice> openLoopback(int sampleRate);

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isSilent() const { return backend_ == nullptr; }
    int voiceLimit() const { return int(slots_.size()); }
    int activeVoices() const;

    // Starts a clip from its beginning. kNoVoice (and one log line until a voice frees up) when all
    // voices are busy; kNoVoice with a log line for a null or empty clip.
    VoiceId play(std::shared_ptr<const AudioClip> clip, VoiceParams params = {},
                 std::string owner = {});
    void pause(VoiceId voice);   // keeps the position
    void resume(VoiceId voice);  // continues a paused voice where it was
    void stop(VoiceId voice);    // ends it and frees the voice; what is heard fades out
                                 // over a few milliseconds instead of cutting
    void setParams(VoiceId voice, VoiceParams params);
    void stopAll();

    bool isPlaying(VoiceId voice) const;  // false while paused
    bool isPaused(VoiceId voice) const;
    float position(VoiceId voice) const;  // seconds into the clip; 0 once stopped

    // Advances the book by unscaled frame time: sound goes on while the game is paused.
    void update(float dt);

    void setMasterVolume(float volume);  // clamped to [0, 1]
    float masterVolume() const { return masterVolume_; }
    // Scales every voice of the group, at once for those already playing. Clamped to [0, 1]; a
    // group outside [0, kGroups) is ignored.
    void setGroupVolume(int group, float volume);
    float groupVolume(int group) const;

    // Every live voice, oldest slot first.
    std::vector<SourceState> snapshot() const;

    // Loopback devices only: mixes the next `frames` stereo frames into `interleaved` (2 x frames
    // values). False on any other device.
    bool render(int16_t* interleaved, int frames);

    // Becomes the world's audio and updates once per frame (after the frame hooks) by the frame's
    // unscaled time. The device must outlive the world: the world's sources stop their voices on it
    // when they are destroyed.
    void attachTo(World& world);

  private:
    struct Voice {
        uint64_t serial = 0;  // 0 while the slot is free
        std::shared_ptr<const AudioClip> clip;
        std::string owner;
        VoiceParams params;
        bool paused = false;
        double position = 0;
        double duration = 0;
    };

    explicit AudioDevice(std::unique_ptr<AudioBackend> backend);
    Voice* find(VoiceId voice);
    const Voice* find(VoiceId voice) const;
    void release(size_t slot);
    void dropBackend(const std::string& why);
    VoiceParams toOutput(const VoiceParams& params) const;

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> slots_;
    uint64_t nextSerial_ = 1;
    float masterVolume_ = 1;
    float groupVolumes_[kGroups] = {1, 1, 1, 1};
    bool exhaustedLogged_ = false;
};

}  // namespace eng
