// Measured fights, headless, as `hingefight --headless --bot` plays them: the bot (FightBot) on the
// player's side clicks the start button after a wait drawn from the seed (a player never clicks
// on the same frame twice, and the ragdolls make the most of the difference), then fights to a
// death or until 90 s of fight time have passed.
//
//   fight_goals [fights per pairing, default 20]
//
// Pairings: the sandbox (the bot against an enemy of its own skin) and the online duel (the bot
// against the computer side); then the bot with each weapon against two enemies. For each: the
// bot's share of wins, the median and longest fight (from the end of the count-in to the death),
// fights that ran out of time, the health lost before the count-in ended, and the largest hinge
// anchor separation seen on any joined hinge. Then one 60 s bot fight per pairing, for the joints
// alone.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.hpp"
#include "content/scenes/SandboxFightEnd.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/ui/UIAutomation.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/FightBot.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/modes/online/MPModeUI.hpp"
#include "game/state/SharedFlags.hpp"
#include "platform/device/Reachability.hpp"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kFightLimit = 90;

struct Fight {
    bool ended = false;
    bool botWon = false;
    float seconds = 0;  // fight time, from the end of the count-in
    int lostBeforeFight = 0;
    int botHealthLeft = 0, otherHealthLeft = 0;
    float worstJoint = 0;
};

// How a pairing is played: the bot's own reflexes, or held still until the count-in ends, and
// against how many enemies (the sandbox builds one; more are copied in beside it).
struct Setup {
    bool botWaitsForFight = false;
    int extraEnemies = 0;
    int weapon = 0;  // 1 to 9: the bot's fighter holds it from the click on
};

class Run {
  public:
    Run(const std::string& scene, uint64_t seed, const Setup& setup = {}) : scene_(scene) {
        hf::resetSharedFlags();
        eng::Random::seed(seed);
        // The online duel ends when the device goes offline; these runs must not depend on it.
        plat::device::setNetworkReachability(std::make_shared<plat::device::FixedReachability>(
            plat::device::Reachability::ViaLocalAreaNetwork));
        world_.setStore(store_.get());
        world_.setInput(&input_);
        content::registerAll(world_);
        eng::GameObject& bot = world_.create("Bot");
        bot.setSurviveLoads(true);
        bot_ = &bot.addComponent<hf::FightBot>();
        world_.loadSceneNow(scene);
        for (int k = 0; k < setup.extraEnemies; ++k)
            world_.instantiate("Enemy0", {5.5f + 2.0f * float(k), 1.1f});
        waits_ = setup.botWaitsForFight;
    }
    ~Run() { hf::resetSharedFlags(); }

    bool duel() const { return scene_ == "Multiplayer"; }

    void frame() {
        bot_->setEnabled(!waits_ || fightOpen());
        world_.runFrame(kFrame);
        input_.beginFrame();
        ++frames_;
        for (auto* hinge : world_.findComponents<eng::HingeJoint>())
            if (hinge->isJoined() && hinge->anchorSeparation() > worstJoint_) {
                worstJoint_ = hinge->anchorSeparation();
                worstWhere_ = hinge->gameObject().parent()->name() + "/" +
                              hinge->gameObject().name() + " at " +
                              std::to_string(float(frames_) / 60).substr(0, 5) + " s";
            }
    }
    void seconds(float s) {
        for (int k = 0; k < int(s * 60 + 0.5f); ++k) frame();
    }
    // The duel's opponent is made ready at once, and the player given the longest time to press
    // ready, so that every run is a fight.
    bool click() {
        if (!duel()) return eng::clickButton(world_, "StartButton");
        auto* online = world_.findComponent<hf::MPModeUI>();
        if (!online) return false;
        online->TimeToDisInt = 29;
        online->r1 = 9;
        return eng::clickButton(world_, "ReadyButton");
    }
    bool fightOpen() const {
        return duel() ? hf::match().fightOf(hf::CountdownKind::Online)
                      : hf::match().fightOf(hf::CountdownKind::Campaign);
    }

    // Health the bot's side and the other side have lost so far.
    std::pair<int, int> lost() const {
        if (duel()) {
            int bot =
                hf::match().online.PlayerCount == 0 ? hf::match().p1Health : hf::match().p2Health;
            int other =
                hf::match().online.PlayerCount == 0 ? hf::match().p2Health : hf::match().p1Health;
            return {100 - bot, 100 - other};
        }
        auto* player = world_.findComponent<hf::PlayerHealth>();
        auto enemies = world_.findComponents<hf::EnemyHealth>();
        int enemy = enemies.empty() ? 100 : enemies.front()->Health;
        return {100 - (player ? player->iHealth : 100), 100 - enemy};
    }
    // 1 the bot won, -1 it lost, 0 still fighting.
    int outcome() const {
        if (duel()) {
            int bot =
                hf::match().online.PlayerCount == 0 ? hf::match().p1Health : hf::match().p2Health;
            int other =
                hf::match().online.PlayerCount == 0 ? hf::match().p2Health : hf::match().p1Health;
            return other <= 0 ? 1 : bot <= 0 ? -1 : 0;
        }
        auto* end = world_.findComponent<content::SandboxFightEnd>();
        if (!end) return 0;
        using O = content::SandboxFightEnd::Outcome;
        return end->outcome() == O::Won ? 1 : end->outcome() == O::Lost ? -1 : 0;
    }
    float worstJoint() const { return worstJoint_; }
    const std::string& worstWhere() const { return worstWhere_; }

  private:
    std::string scene_;
    std::unique_ptr<eng::ProgressStore> store_ = eng::ProgressStore::inMemory();
    eng::Input input_;
    eng::World world_;
    float worstJoint_ = 0;
    std::string worstWhere_;
    int frames_ = 0;
    hf::FightBot* bot_ = nullptr;
    bool waits_ = false;
};

Fight fight(const std::string& scene, uint64_t seed, const Setup& setup) {
    Run run(scene, seed, setup);
    Fight f;
    // The wait before the click comes from the seed, drawn before anything else uses it.
    eng::Random::seed(seed * 7919 + 1);
    float wait = eng::Random::rangeFloat(0.3f, 2.0f);
    run.seconds(wait);
    if (!run.click()) {
        std::fprintf(stderr, "%s: no start button\n", scene.c_str());
        std::exit(1);
    }
    if (setup.weapon > 0) {
        hf::match().level.SetWeapon = setup.weapon;
        hf::match().level.equipWeapon = true;
    }
    while (!run.fightOpen()) run.frame();
    f.lostBeforeFight = run.lost().first + run.lost().second;
    int frames = 0;
    while (run.outcome() == 0 && frames < int(kFightLimit * 60)) {
        run.frame();
        ++frames;
    }
    f.ended = run.outcome() != 0;
    f.botWon = run.outcome() == 1;
    f.seconds = float(frames) / 60;
    f.worstJoint = run.worstJoint();
    f.botHealthLeft = 100 - run.lost().first;
    f.otherHealthLeft = 100 - run.lost().second;
    return f;
}

float median(std::vector<float> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void pairing(const char* title, const std::string& scene, int count, const Setup& setup = {}) {
    std::printf("\n%s (%s), %d fights\n", title, scene.c_str(), count);
    std::printf("  seed  winner  fight s  health left bot/other  lost before fight  worst joint\n");
    int wins = 0, ended = 0;
    float longest = 0, worst = 0;
    std::vector<float> lengths;
    for (int seed = 1; seed <= count; ++seed) {
        Fight f = fight(scene, uint64_t(seed), setup);
        std::printf("  %4d  %-6s  %7.1f  %11d/%-9d  %17d  %11.4f\n", seed,
                    !f.ended   ? "none"
                    : f.botWon ? "bot"
                               : "other",
                    f.seconds, f.botHealthLeft, f.otherHealthLeft, f.lostBeforeFight, f.worstJoint);
        if (f.ended) {
            ++ended;
            wins += f.botWon;
            lengths.push_back(f.seconds);
        }
        longest = std::max(longest, f.seconds);
        worst = std::max(worst, f.worstJoint);
    }
    std::printf("  ended with a death within %.0f s: %d/%d\n", kFightLimit, ended, count);
    std::printf("  bot wins %d/%d (%.0f%%), other side %d/%d\n", wins, ended,
                ended ? 100.0 * wins / ended : 0.0, ended - wins, ended);
    std::printf("  fight length: median %.1f s, longest %.1f s\n", median(lengths), longest);
    std::printf("  largest joined-hinge anchor separation: %.4f\n", worst);
}

// Whether the weapons make a difference a player feels: the bot with each in turn against the two
// enemies it cannot beat with its fists.
void weaponTable(int count) {
    static const char* const kNames[] = {"fists", "Stick", "Motuga", "Kirka",      "Sword",
                                         "Luk",   "Molot", "Kosa",   "SuperSword", "Egg"};
    std::printf("\nEach weapon against two enemies (FighterSandbox), %d fights each\n", count);
    std::printf("  weapon       bot wins  ended  median fight s\n");
    for (int weapon = 0; weapon <= 9; ++weapon) {
        int wins = 0, ended = 0;
        std::vector<float> lengths;
        for (int seed = 1; seed <= count; ++seed) {
            Fight f =
                fight("FighterSandbox", uint64_t(seed), {.extraEnemies = 1, .weapon = weapon});
            if (!f.ended) continue;
            ++ended;
            wins += f.botWon;
            lengths.push_back(f.seconds);
        }
        std::printf("  %-11s  %8d  %5d  %14.1f\n", kNames[weapon], wins, ended, median(lengths));
    }
}

// The bot fights from the click on for a minute whatever happens, as the duel's own joint test
// does.
void minuteOfJoints(const std::string& scene) {
    Run run(scene, 1);
    run.click();
    run.seconds(60);
    std::printf("  %-14s 60 s from the click: largest joined-hinge anchor separation %.4f (%s)\n",
                scene.c_str(), run.worstJoint(), run.worstWhere().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    int count = argc > 1 ? std::atoi(argv[1]) : 20;
    if (count <= 0) {
        std::fprintf(stderr, "usage: fight_goals [fights per pairing > 0]\n");
        return 2;
    }
    eng::Log::setEchoToStderr(false);
    pairing("Bot against an enemy of its own skin", "FighterSandbox", count);
    pairing("Bot against the online duel's computer", "Multiplayer", count);
    // For comparison: the same duel with the bot held still through the count-in, and the
    // sandbox against two enemies (the first enemy's health is the one shown).
    pairing("Duel, the bot still until the count-in ends", "Multiplayer", count,
            {.botWaitsForFight = true});
    pairing("Bot against two enemies", "FighterSandbox", count, {.extraEnemies = 1});
    weaponTable(count);
    std::printf("\nJoints over one minute of bot fighting (goal: below 0.05)\n");
    minuteOfJoints("FighterSandbox");
    minuteOfJoints("Multiplayer");
    return 0;
}
