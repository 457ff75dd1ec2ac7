/*
 * Keeps a table of voice slots that runs on its own clock and mirrors changes onto an optional
 * backend; with no backend the same bookkeeping goes on unheard. A voice id packs a slot index
 * with a serial, and calls that take an id go through find(), which turns a stale id into null.
 * play() fills a free slot, update() moves positions and ends voices, and release() is the one
 * place a slot is freed. A voice's volume is stored unscaled and multiplied by its group's only on
 * the way out, in toOutput().
 */
#include "engine/audio/AudioDevice.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioBackend.hpp"

namespace eng {
namespace {

// Slot index in the low byte, a never-repeating serial above it.
constexpr int kSlotBits = 8;
static_assert(AudioDevice::kMaxVoices < (1 << kSlotBits));

// Frame times summed in float lose a hair: 30 frames of 1/60 s must still finish a 0.5 s clip.
constexpr double kEndTolerance = 1e-6;

// NaN would pass through std::clamp unchanged, so non-finite values become 1 first. Clamping the
// group here is what lets toOutput() index groupVolumes_ without a check.
VoiceParams sanitized(VoiceParams p) {
    p.pitch = std::isfinite(p.pitch)
                  ? std::clamp(p.pitch, AudioDevice::kMinPitch, AudioDevice::kMaxPitch)
                  : 1.0f;
    p.volume = std::isfinite(p.volume) ? std::clamp(p.volume, 0.0f, 1.0f) : 1.0f;
    p.group = std::clamp(p.group, 0, AudioDevice::kGroups - 1);
    return p;
}

}  // namespace

AudioDevice::AudioDevice(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    int limit = backend_ ? std::min(kMaxVoices, backend_->voiceLimit()) : kMaxVoices;
    slots_.resize(size_t(limit));
}

std::unique_ptr<AudioDevice> AudioDevice::open(bool silent) {
    std::unique_ptr<AudioBackend> backend = silent ? nullptr : openOpenAlDefault();
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(backend)));
}

// Unlike open(), a missing backend does not become a silent device, whose render() could only
// return false.
std::unique_ptr<AudioDevice> AudioDevice::openLoopback(int sampleRate) {
    auto backend = openOpenAlLoopback(sampleRate);
    if (!backend) return nullptr;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(backend)));
}

// The body runs before the members are destroyed, so backend_ still exists to stop each live
// voice.
AudioDevice::~AudioDevice() {
    stopAll();
}

// Id 1283 is 5 * 256 + 3: it matches only while slot 3 still holds serial 5. Serial 0 is refused
// first, otherwise kNoVoice would match a free slot 0.
AudioDevice::Voice* AudioDevice::find(VoiceId voice) {
    size_t slot = size_t(voice & ((1u << kSlotBits) - 1));
    uint64_t serial = voice >> kSlotBits;
    if (serial == 0 || slot >= slots_.size() || slots_[slot].serial != serial) return nullptr;
    return &slots_[slot];
}

const AudioDevice::Voice* AudioDevice::find(VoiceId voice) const {
    return const_cast<AudioDevice*>(this)->find(voice);
}

int AudioDevice::activeVoices() const {
    return int(
        std::count_if(slots_.begin(), slots_.end(), [](const Voice& v) { return v.serial != 0; }));
}

VoiceId AudioDevice::play(std::shared_ptr<const AudioClip> clip, VoiceParams params,
                          std::string owner) {
    if (!clip) {
        Log::warn("Audio: play without a clip");
        return kNoVoice;
    }
    if (clip->samples.empty() || clip->sampleRate <= 0) {
        Log::warn("Audio: clip '" + clip->name + "' has no playable samples");
        return kNoVoice;
    }
    auto free =
        std::find_if(slots_.begin(), slots_.end(), [](const Voice& v) { return !v.serial; });
    if (free == slots_.end()) {
        if (!exhaustedLogged_)
            Log::warn("Audio: all " + std::to_string(slots_.size()) + " voices are busy; '" +
                      clip->name + "' and further sounds are dropped until one ends");
        exhaustedLogged_ = true;
        return kNoVoice;
    }
    size_t slot = size_t(free - slots_.begin());
    Voice& v = *free;
    // Serials start at 1, which leaves 0 to mark a free slot.
    v.serial = nextSerial_++;
    v.params = sanitized(params);
    v.paused = false;
    v.position = 0;
    // Clip seconds at pitch 1, read before the clip is moved away on the next line.
    v.duration = double(clip->samples.size()) / clip->sampleRate;
    v.clip = std::move(clip);
    v.owner = std::move(owner);
    // A voice the output refused still keeps its place in the book, so game logic that waits for
    // the sound sees the same timing it would with working speakers.
    if (backend_ && !backend_->start(int(slot), v.clip, toOutput(v.params)))
        Log::warn("Audio: OpenAL could not start '" + v.clip->name + "'");
    return (v.serial << kSlotBits) | slot;
}

// Clearing the slot makes its old ids stale and drops the clip reference. A voice has come free,
// so the next time all are busy is logged again.
void AudioDevice::release(size_t slot) {
    if (backend_) backend_->stop(int(slot));
    slots_[slot] = Voice{};
    exhaustedLogged_ = false;
}

void AudioDevice::pause(VoiceId voice) {
    Voice* v = find(voice);
    if (!v || v->paused) return;
    v->paused = true;
    if (backend_) backend_->pause(int(v - slots_.data()));
}

void AudioDevice::resume(VoiceId voice) {
    Voice* v = find(voice);
    // Resuming a voice that is not paused must not reach the backend: OpenAL restarts a source
    // that is told to play while playing.
    if (!v || !v->paused) return;
    v->paused = false;
    if (backend_) backend_->resume(int(v - slots_.data()));
}

void AudioDevice::stop(VoiceId voice) {
    if (Voice* v = find(voice)) release(size_t(v - slots_.data()));
}

void AudioDevice::setParams(VoiceId voice, VoiceParams params) {
    Voice* v = find(voice);
    if (!v) return;
    v->params = sanitized(params);
    if (backend_) backend_->setParams(int(v - slots_.data()), toOutput(v->params));
}

// A voice at 0.5 in a group at 0.4 goes out at 0.2. The result is never stored back, so repeated
// group changes do not compound.
VoiceParams AudioDevice::toOutput(const VoiceParams& params) const {
    VoiceParams out = params;
    out.volume = params.volume * groupVolumes_[params.group];
    return out;
}

void AudioDevice::setGroupVolume(int group, float volume) {
    if (group < 0 || group >= kGroups) return;
    groupVolumes_[group] = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    // The new volume is already stored, so a silent device still reports the right gain in
    // snapshot().
    if (!backend_) return;
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].serial && slots_[i].params.group == group)
            backend_->setParams(int(i), toOutput(slots_[i].params));
}

float AudioDevice::groupVolume(int group) const {
    return group >= 0 && group < kGroups ? groupVolumes_[group] : 0.0f;
}

void AudioDevice::stopAll() {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].serial) release(i);
}

bool AudioDevice::isPlaying(VoiceId voice) const {
    const Voice* v = find(voice);
    return v && !v->paused;
}

bool AudioDevice::isPaused(VoiceId voice) const {
    const Voice* v = find(voice);
    return v && v->paused;
}

float AudioDevice::position(VoiceId voice) const {
    const Voice* v = find(voice);
    return v ? float(v->position) : 0.0f;
}

void AudioDevice::update(float dt) {
    double step = std::isfinite(dt) && dt > 0 ? double(dt) : 0.0;
    for (size_t i = 0; i < slots_.size(); ++i) {
        Voice& v = slots_[i];
        if (!v.serial || v.paused) continue;
        // Position counts clip seconds, not real ones: at pitch 2 a 0.016 s frame moves it by
        // 0.032.
        v.position += step * v.params.pitch;
        if (v.position + kEndTolerance < v.duration) continue;
        // The remainder carries over the seam: in a 0.5 s loop, 0.62 becomes 0.12. A position a
        // hair short of the end would come out slightly negative, hence the floor at 0.
        if (v.params.loop)
            v.position =
                std::max(0.0, std::fmod(v.position + kEndTolerance, v.duration) - kEndTolerance);
        else
            release(i);
    }
    if (!backend_) return;
    if (!backend_->connected()) return dropBackend("the output device was disconnected");
    // Refills streams and restarts any that ran dry before finished() is asked about them. It
    // takes real seconds, without pitch.
    backend_->pump(step);
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].serial && !slots_[i].paused && backend_->finished(int(i))) release(i);
    // Comes after the releases above, so a buffer whose clip they let go of can be freed in this
    // same update.
    backend_->collect();
}

// Slots keep their serials and positions, so ids held by callers stay valid and update() goes on
// timing the voices.
void AudioDevice::dropBackend(const std::string& why) {
    Log::warn("Audio: " + why + "; continuing silently");
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].serial) backend_->stop(int(i));
    backend_.reset();
}

// The backend applies this to the whole mix, so it does not show in a snapshot's gain.
void AudioDevice::setMasterVolume(float volume) {
    masterVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    if (backend_) backend_->setMasterVolume(masterVolume_);
}

// Rows follow slot order, which is not starting order once a freed slot has been reused.
std::vector<SourceState> AudioDevice::snapshot() const {
    std::vector<SourceState> out;
    for (size_t i = 0; i < slots_.size(); ++i) {
        const Voice& v = slots_[i];
        if (!v.serial) continue;
        out.push_back({(v.serial << kSlotBits) | i, v.clip->name, v.owner, !v.paused, v.paused,
                       v.params.loop, float(v.position), float(v.duration), v.params.pitch,
                       v.params.volume, v.params.group, toOutput(v.params).volume});
    }
    return out;
}

// Advances only the mixer; positions in the book move in update().
bool AudioDevice::render(int16_t* interleaved, int frames) {
    return backend_ && backend_->render(interleaved, frames);
}

void AudioDevice::attachTo(World& world) {
    world.setAudio(this);
    // The system holds a plain pointer to this device, so it must not run once the device is gone.
    world.addSystem(World::Phase::Late, [this](World& w) { update(w.time().unscaledDeltaTime); });
}

}  // namespace eng
