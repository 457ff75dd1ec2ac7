/*
 * Runs one wave at a time: each frame ages and clears the fallen, then decides whether the next
 * wave begins, then sends at most one attacker. Attackers of earlier waves stay in the shared
 * list, so they take up room under MaxAlive but do not keep the current wave from being beaten.
 */
#include "game/modes/defence/DeffWaves.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "game/combat/AI.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/state/MatchState.hpp"

namespace hf {
namespace {

// An attacker without EnemyHealth counts as fallen, so it cannot hold up its wave and is cleared
// like the others.
bool fallen(const eng::GameObject& root) {
    const EnemyHealth* health = root.getComponent<EnemyHealth>();
    return !health || health->Health <= 0;
}

void setLayerBelow(eng::GameObject& object, int layer) {
    object.setLayer(layer);
    for (eng::GameObject* child : object.children()) setLayerBelow(*child, layer);
}

}  // namespace

AttackerWave DeffWaves::waveAt(int n) const {
    if (Waves.empty()) return {};
    if (n < 1) return Waves.front();
    if (size_t(n) <= Waves.size()) return Waves[size_t(n - 1)];
    AttackerWave w = Waves.back();
    int beyond = std::max(0, n - int(Waves.size()));
    w.attackers += beyond * Growth.attackers;
    // With 3 rows, the last at speed 30, and growth 1 up to 40, wave 5 gets 32 and wave 20 gets
    // 40. The inner max keeps a last row already faster than the cap from being slowed down.
    w.speed = std::min(std::max(w.speed, Growth.fastest), w.speed + float(beyond) * Growth.speed);
    return w;
}

int DeffWaves::standing() const {
    int n = 0;
    for (const Sent& a : sent_) n += a.root && a.deadFor < 0;
    return n;
}

// Scaled time only: nothing arrives while the game is paused or over.
void DeffWaves::onFrame() {
    const float dt = world().time().deltaTime;
    if (!match().fightOf(CountdownKind::Defence) || dt <= 0) return;
    sweep(dt);
    if (wave_ == 0) startWave(1);
    waveTime_ += dt;
    // Tested first, so the limit also cuts the quiet short: with limit 30 and rest 4, a wave
    // beaten at 28 s is followed at 30 s.
    if (waveTime_ >= current_.limit) {
        startWave(wave_ + 1);
    } else if (sentOfWave_ >= current_.attackers && waveBeaten()) {
        leavePickup();
        quiet_ += dt;
        if (quiet_ >= current_.rest) startWave(wave_ + 1);
    }
    // Goes on falling while the field is full, so a waiting attacker arrives in the first frame
    // with room.
    untilNext_ -= dt;
    if (sentOfWave_ < current_.attackers && untilNext_ <= 0 && standing() < MaxAlive) {
        spawn();
        untilNext_ = current_.every;
    }
}

void DeffWaves::startWave(int n) {
    wave_ = n;
    current_ = waveAt(n);
    sentOfWave_ = 0;
    waveTime_ = quiet_ = untilNext_ = 0;
    rewarded_ = false;
}

void DeffWaves::leavePickup() {
    // Called on every frame of the quiet; the flag is set before the other tests, so a wave gets
    // one try even if nothing is left.
    if (rewarded_) return;
    rewarded_ = true;
    if (RestPickup.empty() || pickup_) return;
    eng::Vec2 at = PickupPoint ? PickupPoint->position() : gameObject().position();
    pickup_ = world().instantiate(RestPickup, at);
    if (!pickup_) eng::Log::warn("DeffWaves: no pickup template '" + RestPickup + "'");
}

void DeffWaves::spawn() {
    // Counted before the template is created, so a failed arrival still uses up its place and the
    // wave can end.
    ++sentOfWave_;
    eng::Vec2 at = gameObject().position();
    if (!SpawnPoints.empty()) {
        // The index runs on across waves: with 3 points the order is 0, 1, 2, 0.
        const eng::ObjectRef& point = SpawnPoints[nextPoint_++ % SpawnPoints.size()];
        if (point) at = point->position();
    }
    eng::GameObject* attacker = world().instantiate(Attacker, at);
    if (!attacker) {
        if (!warned_) eng::Log::warn("DeffWaves: no attacker template '" + Attacker + "'");
        warned_ = true;
        return;
    }
    if (auto* ai = attacker->getComponent<AI>()) ai->speed = current_.speed;
    if (Layer >= 0) setLayerBelow(*attacker, Layer);
    sent_.push_back({attacker, wave_});
}

// Counts how long each fallen attacker has lain and clears the ones that have lain long enough.
void DeffWaves::sweep(float dt) {
    for (Sent& a : sent_) {
        if (!a.root) continue;
        if (a.deadFor < 0 && fallen(*a.root)) a.deadFor = 0;
        if (a.deadFor < 0) continue;
        a.deadFor += dt;
        if (a.deadFor >= CorpseSeconds) world().destroy(a.root);
    }
    // Also drops attackers whose handle became empty in some other way than the clearing above.
    std::erase_if(sent_, [](const Sent& a) { return !a.root; });
}

bool DeffWaves::waveBeaten() const {
    return std::none_of(sent_.begin(), sent_.end(),
                        [this](const Sent& a) { return a.wave == wave_ && a.deadFor < 0; });
}

}  // namespace hf
