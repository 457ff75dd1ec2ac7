#include "game/modes/zombies/ZombieGroan.hpp"

#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/state/ModeRules.hpp"
#include "game/state/Settings.hpp"

namespace hf {
namespace {

constexpr float kLowestPitch = 0.85f, kHighestPitch = 1.15f;

}  // namespace

// The first groan comes sooner than the rest, so a fresh zombie makes itself heard.
void ZombieGroan::onCreated() {
    aud = gameObject().getComponent<eng::AudioSource>();
    untilNext = eng::CosmeticRandom::rangeFloat(0.5f, minGap);
}

bool ZombieGroan::alive() const {
    const EnemyHealth* health = gameObject().getComponentInParent<EnemyHealth>();
    return health && health->Health > 0;
}

void ZombieGroan::onFrame() {
    eng::AudioSource* source = aud.get();
    if (!source) return;
    if (world().time().timeScale == 0) {
        if (source->isPlaying()) source->pause();
        return;
    }
    if (source->isPaused()) source->resume();
    if (!alive()) {
        source->stop();
        return;
    }
    if (!anyEnemyFight()) return;
    untilNext -= world().time().deltaTime;
    if (untilNext > 0) return;
    untilNext = eng::CosmeticRandom::rangeFloat(minGap, maxGap);
    groan();
}

// Groans draw from the cosmetic source, so with sound off or on a match draws the same numbers.
void ZombieGroan::groan() {
    int clip = eng::CosmeticRandom::range(0, int(Clips.size()));
    float pitch = eng::CosmeticRandom::rangeFloat(kLowestPitch, kHighestPitch);
    if (!soundEffectsOn(world()) || Clips.empty()) return;
    aud->clip = Clips[size_t(clip)];
    aud->pitch = pitch;
    aud->play();
}

}  // namespace hf
