/*
 * Small components that carry the state of the defence and gold modes to the screen, and one that
 * hollows out the gold field. The per-frame ones read the match, or the wave controller, and
 * remember what they last showed, so a picture or text is replaced only on a change. The result
 * and total lines are filled in when they are enabled, from the stored values.
 */
#include "content/modes/ModeScripts.hpp"

#include <algorithm>

#include "content/modes/ModeArt.hpp"
#include "content/pickups/Pickups.hpp"
#include "content/scenes/SceneKit.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/GeneratorMap.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "game/modes/defence/DeffWaves.hpp"
#include "game/modes/defence/DeffenceModeUI.hpp"
#include "game/modes/gold/BonusMenu.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {

// Tested from the worst stage up, with each limit belonging to the worse one: 66 is whole, 65
// scratched, 30 battered, 0 broken.
int ChestLook::stageFor(int health) {
    if (health <= 0) return 3;
    if (health <= 30) return 2;
    if (health <= 65) return 1;
    return 0;
}

void ChestLook::onFrame() {
    int stage = stageFor(hf::match().defence.HealthS);
    // `shown_` is left alone while there is no sprite, so one assigned later still gets its
    // picture.
    if (stage == shown_ || !sprite) return;
    shown_ = stage;
    sprite->texture = modeart::chest(stage);
}

void WaveBanner::onFrame() {
    if (!waves || !line) return;
    if (waves->wave() != announced_) {
        announced_ = waves->wave();
        shownFor_ = 0;
        hf::localize(*line, "defence.wave", {{"n", announced_}});
    }
    shownFor_ += world().time().deltaTime;
    // Full for most of the time, then a quick fade.
    float left = kShowSeconds - shownFor_;
    // With 0.3 seconds left the alpha is 0.5; the clamp holds it at 1 before the last 0.6 seconds
    // and at 0 afterwards.
    line->color.a = std::clamp(left / 0.6f, 0.0f, 1.0f);
    line->outlineColor.a = line->color.a;
}

void DefenceResult::onEnabled() {
    if (reason) {
        // An empty chest decides the reason, whatever the fighter's health.
        bool chestLost = hf::match().defence.HealthS <= 0;
        hf::localize(*reason, chestLost ? "defence.lost_chest" : "defence.lost_player");
    }
    if (best) {
        int minutes = storedSetting(world(), hf::keys::kDeffTimeMin);
        int seconds = storedSetting(world(), hf::keys::kDeffTimeSec);
        hf::localize(*best, "defence.best",
                     {{"time", hf::DeffenceModeUI::clockText(minutes, seconds)}});
    }
}

void GoldCounter::onFrame() {
    if (!game || !line) return;
    // While the round runs the points are converted here; once it has ended, the game's own figure
    // counts.
    int coins =
        game->End ? game->winnings() : hf::match().bonus.CoinWin * hf::BonusMenu::kCoinsPerPoint;
    if (coins == shown_) return;
    shown_ = coins;
    line->text = std::to_string(coins);
}

void GoldTotal::onEnabled() {
    if (line)
        hf::localize(*line, "gold.total", {{"n", storedSetting(world(), hf::keys::kAllGoldMined)}});
}

void BlockChambers::onStarted() {
    auto* map = gameObject().getComponent<hf::GeneratorMap>();
    if (!map) return;
    for (eng::Vec2 cell : cells) {
        int column = int(cell.x), row = int(cell.y);
        // A chamber is three by three cells around its centre, so the centre must keep one cell
        // from each border: with 10 columns, 1 to 8 fit.
        bool inside = column >= 1 && column + 1 < map->countX && row >= 1 && row + 1 < map->countY;
        if (!inside) {
            eng::Log::warn("BlockChambers: chamber at column " + std::to_string(column) + ", row " +
                           std::to_string(row) + " does not fit in the field");
            continue;
        }
        // The ball in the lowest row of the hollow, its rope up into the top one.
        eng::GameObject* lowest = map->gird[size_t(column)][size_t(row + 1)].get();
        if (!lowest) continue;
        // Read before the loop, which destroys this very block.
        eng::Vec2 at = lowest->position();
        for (int c = column - 1; c <= column + 1; ++c)
            for (int r = row - 1; r <= row + 1; ++r)
                if (eng::GameObject* block = map->gird[size_t(c)][size_t(r)].get())
                    world().destroy(block);
        world().instantiate(pickups::kBumper, at);
    }
}

}  // namespace content
