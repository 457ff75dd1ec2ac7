/*
 * A two-state cycle run from onFrame: fire selects which timer advances, and each switch changes
 * the beam and the flag together and zeroes the timer that ran out.
 */
#include "game/arena/LaserDetect.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"

namespace hf {

void LaserDetect::onStarted() {
    showBeam(false);
    fire = false;
    aud = gameObject().getComponent<eng::AudioSource>();
    if (aud)
        aud->clip = a1;
    else
        eng::Log::warn("LaserDetect: '" + gameObject().name() +
                       "' has no audio source; it stays silent");
}

void LaserDetect::onFrame() {
    const float dt = world().time().deltaTime;
    if (!fire) {
        timer1 += dt;
        if (timer1 >= kDarkSeconds) {
            showBeam(true);
            fire = true;
            // The overshoot is dropped, not carried over: 9.99 s dark plus a 0.02 s frame lights
            // the beam at 10.01 s, and the next dark phase counts from 0 again.
            timer1 = 0;
        }
        return;
    }
    timer2 += dt;
    if (timer2 <= kLitSeconds) {
        if (aud && !aud->isPlaying()) aud->play();
        return;
    }
    showBeam(false);
    fire = false;
    timer2 = 0;
    if (aud && aud->isPlaying()) aud->stop();
}

void LaserDetect::showBeam(bool lit) {
    if (eng::GameObject* beam = laser.get()) {
        beam->setActive(lit);
        return;
    }
    if (!warnedNoBeam_) eng::Log::warn("LaserDetect: '" + gameObject().name() + "' has no beam");
    warnedNoBeam_ = true;
}

}  // namespace hf
