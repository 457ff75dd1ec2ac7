/*
 * Runs the wallet's warning signal from a flag in the shared match state, and separately displays
 * the amount. Other code raises the flag; onFrame then advances the timer and lowers the flag at
 * the end. onStarted has to save the text's colour first, since the flash returns to it.
 */
#include "game/frontend/NoMoney.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/Wallet.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Settings.hpp"

namespace hf {
namespace {

constexpr eng::Color kRed{1, 0, 0, 1};

bool within(float t, float from, float to) {
    return t > from && t < to;
}

}  // namespace

// Drops a signal raised before this start.
void NoMoney::onStarted() {
    match().sounds.noMoney = false;
    if (MoneyText) MoneyColor = MoneyText->color;
}

void NoMoney::paint(eng::Color colour) {
    if (MoneyText) MoneyText->color = colour;
}

void NoMoney::onFrame() {
    // A reference, so lowering it below changes the shared flag.
    bool& raised = match().sounds.noMoney;
    if (!raised) return;
    // The isPlaying check keeps the sound from restarting each frame.
    if (soundEffectsOn(world()) && Aud && !Aud->isPlaying()) Aud->play();
    timer += world().time().deltaTime;
    if (timer >= kEnd) {
        timer = 0;
        raised = false;
        paint(MoneyColor);
        return;
    }
    if (within(timer, 0.0f, 0.1f) || within(timer, 0.4f, 0.5f))
        paint(kRed);
    else if (within(timer, 0.2f, 0.3f) || within(timer, 0.6f, 0.7f))
        paint(MoneyColor);
}

void Money::onStarted() {
    if (!money) money = gameObject().getComponent<eng::Text>();
}

void Money::onFrame() {
    if (money) money->text = std::to_string(walletCoins(world()));
}

}  // namespace hf
