/*
 * Keeps the one MatchState of the process and a table that ties each shared flag's name to an
 * accessor, a start value and a role. Resetting, registering with eng::Flags and asking whether a
 * fight or controller has started are all walks over that table. The accessors take the state as
 * an argument, which lets match() fill its own state from the table while that state is still
 * being built. Registered flags are mostly bare addresses into it, so resets assign in place.
 */
#include "game/state/SharedFlags.hpp"

#include <cstdio>
#include <utility>

#include "engine/Flags.hpp"
#include "engine/World.hpp"

namespace hf {
namespace {

// The field a row stands for, as a function of the state it lives in.
#define HF_FIELD(path) (+[](MatchState & m) -> auto& { return m.path; })

// The one list of shared flags. Every automation name the game has ever used stays as it is:
// scripts in the field and the tests reach the flags by them.
std::vector<MatchFlag> buildTable() {
    using K = CountdownKind;
    // Only bool rows may carry one of these two roles, since isRaised reads such a row as a bool
    // field. A new CountdownKind needs its own Fight row: without one, resets and anyFightOn would
    // pass it over.
    const FlagRole start = FlagRole::Start, fight = FlagRole::Fight;
    return {
        {"CountDown.Fight", HF_FIELD(fightOf(K::Campaign)), false, fight},
        {"CounDown2PGame.Fight", HF_FIELD(fightOf(K::Campaign2P)), false, fight},
        {"CountDounBonus.Fight", HF_FIELD(fightOf(K::Bonus)), false, fight},
        {"CountDownDeff.Fight", HF_FIELD(fightOf(K::Defence)), false, fight},
        {"CountDownInv.Fight", HF_FIELD(fightOf(K::Duel)), false, fight},
        {"CountDownInvMode.Fight", HF_FIELD(fightOf(K::Zombie)), false, fight},
        {"CountDownZombie2P.Fight", HF_FIELD(fightOf(K::Zombie2P)), false, fight},
        {"MPCountDown.Fight", HF_FIELD(fightOf(K::Online)), false, fight},
        {"CountDownFriend.Fight", HF_FIELD(fightOf(K::FriendDuel)), false, fight},

        {"UIPlayMode.isStart", HF_FIELD(level.isStart), false, start},
        {"UIPlayMode.isWin", HF_FIELD(level.isWin), false},
        {"UIPlayMode.SetWeapon", HF_FIELD(level.SetWeapon), 0},
        {"WeaponLVL.isActive", HF_FIELD(level.equipWeapon), false},
        {"WinLose.aiCount", HF_FIELD(level.aiCount), 0},
        {"SpawnAI.isSpawn", HF_FIELD(level.spawnEnemy), false},

        {"BoostersLVL.shieldActive", HF_FIELD(boosters.shieldActive), false},
        {"BoostersLVL.InvulnerabilityActive", HF_FIELD(boosters.InvulnerabilityActive), false},
        {"BoostersLVL.forceActive", HF_FIELD(boosters.forceActive), false},
        {"BoostersLVL.speedActive", HF_FIELD(boosters.speedActive), false},

        {"InvUIMenu.isStart", HF_FIELD(duel.isStart), false, start},
        {"InvUIMenu.isTime", HF_FIELD(duel.isTime), false},
        {"InvModeUIMenu.isStart", HF_FIELD(zombie.isStart), false, start},
        {"InvModeUIMenu.SetWeapon", HF_FIELD(zombie.SetWeapon), 0},
        {"InvModeUIMenu.CountAIDes", HF_FIELD(zombie.CountAIDes), 0},
        {"Zom2PModeUI.isStart", HF_FIELD(zombie2P.isStart), false, start},
        {"Zom2PModeUI.isTime", HF_FIELD(zombie2P.isTime), false},
        {"Zom2PModeUI.CountAIDes", HF_FIELD(zombie2P.CountAIDes), 0},
        {"DeffenceModeUI.isStart", HF_FIELD(defence.isStart), false, start},
        {"DeffenceModeUI.SetWeapon", HF_FIELD(defence.SetWeapon), 0},
        {"DeffObj.HealthS", HF_FIELD(defence.HealthS), 0},
        {"BonusMenu.isStart", HF_FIELD(bonus.isStart), false, start},
        {"BonusMenu.isTime", HF_FIELD(bonus.isTime), false},
        {"BonusMenu.isTimeEnd", HF_FIELD(bonus.isTimeEnd), false},
        {"BonusMenu.SetWeapon", HF_FIELD(bonus.SetWeapon), 0},
        {"BonusMenu.CoinWin", HF_FIELD(bonus.CoinWin), 0},
        {"FriendDuelScreen.isStart", HF_FIELD(friendDuel.isStart), false, start},
        {"FriendDuelScreen.isTime", HF_FIELD(friendDuel.isTime), false},
        {"FriendDuelScreen.isEnd", HF_FIELD(friendDuel.isEnd), false},
        {"MPModeUI.isStart", HF_FIELD(online.isStart), false, start},
        {"MPModeUI.Win", HF_FIELD(online.Win), false},
        {"MPModeUI.nameB", HF_FIELD(online.nameB), false},
        {"Spawner.PlayerCount", HF_FIELD(online.PlayerCount), 0},

        {"P1.Health", HF_FIELD(p1Health), 0},
        {"P2.Health", HF_FIELD(p2Health), 0},
        {"kick.isKick", HF_FIELD(sounds.kick), false},
        {"kick.speed", HF_FIELD(sounds.kickSpeed), 0},
        {"GunSound.isShoot", HF_FIELD(sounds.shot), false},
        {"NoMoney.isNoMoney", HF_FIELD(sounds.noMoney), false},
        {"BTNSkinRESET.IsReset", HF_FIELD(menus.skinShopReset), false},
        {"RGBGradient.c", HF_FIELD(menus.rainbow), eng::Color{0, 0, 0, 0}},
        {"SplashStartSceneScreen.loadScene", HF_FIELD(transition.loadScene), std::string()},
        {"SplashStartSceneScreen.startTimer", HF_FIELD(transition.startTimer), false},
        {"SplashStartSceneScreen.startTimer2", HF_FIELD(transition.startTimer2), false},
    };
}

#undef HF_FIELD

// The field's own type selects which alternative of the start value is read, so a row must hold
// exactly that type. A bool field listed with 0 instead of false would compile, then throw
// std::bad_variant_access at the first reset.
void putBack(const MatchFlag& flag, MatchState& state) {
    std::visit(
        [&](auto field) {
            auto& value = field(state);
            value = std::get<std::remove_reference_t<decltype(value)>>(flag.initial);
        },
        flag.field);
}

// The role is tested first because std::get throws on a row whose field is not a bool; the short
// circuit keeps int, string and colour rows away from it.
bool isRaised(const MatchFlag& flag, FlagRole role) {
    return flag.role == role && std::get<MatchField<bool>>(flag.field)(match());
}

bool anyRaised(FlagRole role) {
    for (const MatchFlag& flag : matchFlags())
        if (isRaised(flag, role)) return true;
    return false;
}

// Three decimals for each channel, so the table's start colour reads "0.000,0.000,0.000,0.000".
std::string formatColor(eng::Color c) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f,%.3f,%.3f,%.3f", c.r, c.g, c.b, c.a);
    return text;
}

// Overload resolution prefers this plain function to the template below for colour fields. The
// getter fetches the field anew on each call, so it follows later changes, while the setter
// returns false and leaves the colour as it was.
void registerFlag(std::string name, MatchField<eng::Color> field) {
    eng::Flags::add(
        std::move(name), [field] { return formatColor(field(match())); },
        [](std::string_view) { return false; });
}

template <class T>
void registerFlag(std::string name, MatchField<T> field) {
    // Hands over the address of the live field, which stays valid because match() returns a static
    // that is never replaced as a whole.
    eng::Flags::add(std::move(name), &field(match()));
}

}  // namespace

// Built on first use, so a caller running during static initialisation still finds a complete
// table.
const std::vector<MatchFlag>& matchFlags() {
    static const std::vector<MatchFlag> table = buildTable();
    return table;
}

// The start values are written to a local copy, as calling match() inside its own initialiser
// would re-enter the static being built. Fields without a row keep what MatchState{} gives them.
MatchState& match() {
    static MatchState state = [] {
        MatchState fresh{};
        for (const MatchFlag& flag : matchFlags()) putBack(flag, fresh);
        return fresh;
    }();
    return state;
}

// The two campaign members wait for the same controller.
CountDownWiring countDownWiring(CountdownKind kind) {
    // The pointers returned lead into the static state, so they outlive any scene and see every
    // reset. Each name is the part before ".Fight" in that kind's table row, and the last pointer
    // is null for modes given no isTime flag here.
    MatchState& m = match();
    bool* fight = &m.fightOf(kind);
    switch (kind) {
        case CountdownKind::Campaign:
            return {"CountDown", &m.level.isStart, fight, nullptr};
        case CountdownKind::Campaign2P:
            return {"CounDown2PGame", &m.level.isStart, fight, nullptr};
        case CountdownKind::Bonus:
            return {"CountDounBonus", &m.bonus.isStart, fight, &m.bonus.isTime};
        case CountdownKind::Defence:
            return {"CountDownDeff", &m.defence.isStart, fight, nullptr};
        case CountdownKind::Duel:
            return {"CountDownInv", &m.duel.isStart, fight, &m.duel.isTime};
        case CountdownKind::Zombie:
            return {"CountDownInvMode", &m.zombie.isStart, fight, nullptr};
        case CountdownKind::Zombie2P:
            return {"CountDownZombie2P", &m.zombie2P.isStart, fight, &m.zombie2P.isTime};
        case CountdownKind::FriendDuel:
            return {"CountDownFriend", &m.friendDuel.isStart, fight, &m.friendDuel.isTime};
        // Online uses the return after the switch, so the function ends in a value on every path.
        // With no default label, a compiler can warn about a new kind that has no case.
        case CountdownKind::Online:
            break;
    }
    return {"MPCountDown", &m.online.isStart, fight, nullptr};
}

// Touches only fields that have a row; the process section, with the last reported "2PMode" value,
// survives this.
void resetSharedFlags() {
    for (const MatchFlag& flag : matchFlags()) putBack(flag, match());
}

// Flags go back first, so anything that runs while the old section is destroyed already finds them
// at their start values.
void resetMatchState() {
    resetSharedFlags();
    // The old section goes only once the new one is in place: a routine or a service it held
    // may reach back into the state as it is destroyed.
    MatchState::Process old = std::exchange(match().process, {});
}

// The visit passes each accessor with its exact type, which picks the colour overload or the
// template.
void registerSharedFlags() {
    for (const MatchFlag& flag : matchFlags())
        std::visit([&](auto field) { registerFlag(std::string(flag.name), field); }, flag.field);
}

// Afterwards anyFightOn and anyControllerStarted both answer false, since every Start and Fight
// row begins as false. Rows marked Kept hold their values.
void clearMatchStart(eng::World& world) {
    for (const MatchFlag& flag : matchFlags())
        if (flag.role != FlagRole::Kept) putBack(flag, match());
    // The time scale belongs to the world and has no row, so the loop above cannot restore it.
    world.time().timeScale = 1;
}

bool anyFightOn() {
    return anyRaised(FlagRole::Fight);
}

// Eight Start rows serve the nine kinds, because both campaign count-ins wait for
// UIPlayMode.isStart.
bool anyControllerStarted() {
    return anyRaised(FlagRole::Start);
}

}  // namespace hf
