#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

// Every key the game keeps in the progress store. Scripts name keys only through these constants
// and helpers, so that a typo is a compile error instead of a silently empty value. Unless marked
// as text, a key holds an integer whose default is 0.
namespace hf::keys {

// --- Wallet
inline constexpr std::string_view kMoney = "Money";  // coin balance
inline constexpr std::string_view kAllGoldMined =
    "AllGoldMined";  // coins ever won in the gold mode

// --- Inventory
inline constexpr std::string_view kSkin = "Skin";  // skin worn, 0..15; also the owned-key prefix
inline constexpr std::string_view kP1 = "P1";      // two-player menu skin of player one, 0..10
inline constexpr std::string_view kP2 = "P2";      // two-player menu skin of player two, 0..10
inline constexpr std::string_view kOPCount = "OPCount";  // skin of the online-duel opponent, 0..11
// Booster counts.
inline constexpr std::string_view kShield = "Shield";
inline constexpr std::string_view kPower = "Power";
inline constexpr std::string_view kForce = "Force";
inline constexpr std::string_view kHealth = "Health";
inline constexpr std::string_view kInvulnerability = "Invulnerability";
inline constexpr std::string_view kSpeed = "Speed";
inline constexpr std::string_view kDead = "dead";
// Weapon ownership, 1 once bought.
inline constexpr std::string_view kStick = "Stick";
inline constexpr std::string_view kMotuga = "Motuga";
inline constexpr std::string_view kKirka = "Kirka";
inline constexpr std::string_view kSword = "Sword";
inline constexpr std::string_view kLuk = "Luk";
inline constexpr std::string_view kMolot = "Molot";
inline constexpr std::string_view kKosa = "Kosa";
inline constexpr std::string_view kSuperSword = "SuperSword";
inline constexpr std::string_view kEgg = "Egg";

// --- Settings
inline constexpr std::string_view kLanguage =
    "language";                                      // 0 Russian (default), 1 En, 2 De, 3 Fr, 4 Es
inline constexpr std::string_view kJoy = "Joy";      // joystick side: 0 left, 1 right
inline constexpr std::string_view kPRT = "PRT";      // blood: 0 on, 1 off
inline constexpr std::string_view kSFX = "SFX";      // sound effects: 0 on, 1 off
inline constexpr std::string_view kBGM = "BGM";      // music: 0 on, 1 off
inline constexpr std::string_view kBGIMG = "BGIMG";  // arena background picture index
inline constexpr std::string_view k2PMode = "2PMode";  // campaign for 0 one player, 1 two players
inline constexpr std::string_view kDShow = "DShow";    // 1: skip the opening panel

// --- Campaign progress (the level-passed and star keys are built by the helpers below)
inline constexpr std::string_view kCountPassedLVL = "CountPassedLVL";  // level numbers won, 0..10

// --- Mode records
inline constexpr std::string_view kInvScore = "InvScore";        // best zombie-survival kills
inline constexpr std::string_view kDeffTimeMin = "DeffTimeMin";  // best defence time, minutes
inline constexpr std::string_view kDeffTimeSec = "DeffTimeSec";  // ... and the seconds beyond them

// --- Advertising and consent
inline constexpr std::string_view kAdsCount = "AdsCount";  // fight exits, 0..3, see advanceAdsCount
inline constexpr std::string_view kGDPR = "GDPR";    // 1 once the start-up question is answered
inline constexpr std::string_view kGDPRQ = "GDPRQ";  // its answer: 1 accepted, 0 refused
inline constexpr std::string_view kResultGdpr = "result_gdpr";  // 1 once the consent scene answered
inline constexpr std::string_view kResultGdprSdk = "result_gdpr_sdk";  // that answer: 1 accepted

// --- Purchases
inline constexpr std::string_view kNoAds = "NoAds";  // 1 once "no_ads" is bought: no interstitials

// --- Daily bonus
inline constexpr std::string_view kTheDay = "TheDay";  // day of month of the last new-day start
inline constexpr std::string_view kDay = "Day";        // day of the bonus cycle, 1..6
// The full local date (20240315) of the last offer: a visit on the same day of a later month is
// a new day too. Absent before the first offer under this rule; "TheDay" then decides.
inline constexpr std::string_view kTheDate = "TheDate";
// The full date of a gift offered and not collected yet; 0 once collected. A kill, crash or quit
// while the panel is up leaves it set, and the next run offers that day's gift again.
inline constexpr std::string_view kGiftOffered = "GiftOffered";

// --- Sound levels, 0..100 percent; absent reads as 100 (read them with their default)
inline constexpr std::string_view kMusicVolume = "MusicVolume";
inline constexpr std::string_view kSFXVolume = "SFXVolume";
inline constexpr int kFullVolume = 100;

// --- Other
inline constexpr std::string_view kFCoin = "FCoin";            // 1 after the first main-menu start
inline constexpr std::string_view kInstallApp = "InstallApp";  // text: promoted app already paid
inline constexpr std::string_view kMyName = "MyName";          // text: online-duel display name

// --- Ranges of the keys built at run time
inline constexpr int kSkinCount = 16;     // skins 0..15; skin 0 is owned without a key
inline constexpr int kSetCount = 5;       // level sets 1..5
inline constexpr int kLevelsPerSet = 10;  // levels 1..10 in every set

// Booster keys in the order of the in-fight booster button slots 0..4. "Speed" and "dead" have no
// slot; kBoosterKeys lists every booster count.
inline constexpr std::array<std::string_view, 5> kBoosterSlots = {kShield, kPower, kForce, kHealth,
                                                                  kInvulnerability};
inline constexpr std::array<std::string_view, 7> kBoosterKeys = {
    kShield, kPower, kForce, kHealth, kInvulnerability, kSpeed, kDead};

// Weapon keys in slot order 0..8; weapon number N (1..9, as chosen in a fight) is slot N - 1.
inline constexpr std::array<std::string_view, 9> kWeaponSlots = {
    kStick, kMotuga, kKirka, kSword, kLuk, kMolot, kKosa, kSuperSword, kEgg};

// Every fixed key above, integers and texts alike.
inline constexpr std::array<std::string_view, 49> kFixedKeys = {kMoney,
                                                                kAllGoldMined,
                                                                kSkin,
                                                                kP1,
                                                                kP2,
                                                                kOPCount,
                                                                kShield,
                                                                kPower,
                                                                kForce,
                                                                kHealth,
                                                                kInvulnerability,
                                                                kSpeed,
                                                                kDead,
                                                                kStick,
                                                                kMotuga,
                                                                kKirka,
                                                                kSword,
                                                                kLuk,
                                                                kMolot,
                                                                kKosa,
                                                                kSuperSword,
                                                                kEgg,
                                                                kLanguage,
                                                                kJoy,
                                                                kPRT,
                                                                kSFX,
                                                                kBGM,
                                                                kBGIMG,
                                                                k2PMode,
                                                                kDShow,
                                                                kCountPassedLVL,
                                                                kInvScore,
                                                                kDeffTimeMin,
                                                                kDeffTimeSec,
                                                                kAdsCount,
                                                                kGDPR,
                                                                kGDPRQ,
                                                                kResultGdpr,
                                                                kResultGdprSdk,
                                                                kTheDay,
                                                                kDay,
                                                                kTheDate,
                                                                kGiftOffered,
                                                                kMusicVolume,
                                                                kSFXVolume,
                                                                kFCoin,
                                                                kInstallApp,
                                                                kMyName,
                                                                kNoAds};

// --- The desktop and accessibility settings: the window, the controls, shakes and flashes
inline constexpr std::string_view kWindowWidth = "WindowWidth";      // last window size, units
inline constexpr std::string_view kWindowHeight = "WindowHeight";    // (0: never stored)
inline constexpr std::string_view kFullscreen = "Fullscreen";        // 1: the window was fullscreen
inline constexpr std::string_view kReduceFlashes = "ReduceFlashes";  // 1: no shake, no flashes
inline constexpr std::string_view kControls = "Controls";  // text: the players' own bindings
inline constexpr std::array<std::string_view, 5> kDeviceKeys = {
    kWindowWidth, kWindowHeight, kFullscreen, kReduceFlashes, kControls};

// Keys built at run time: a prefix glued to a decimal number with no sign and no leading zeros. The
// numbers are never negative in valid scene data; a negative one is logged and gives a key that no
// other rule can produce, so it reads as 0 and corrupts nothing.
std::string skinOwnedKey(int skin);       // "Skin" + n: 1 when skin n is owned
std::string levelPassedKey(int level);    // "7": 1 once level 7 of any set is won
std::string starKey(int set, int level);  // "110": stars of set 1, level 10
// "Paid." + a store's transaction id: 1 once that purchase is in the wallet. The dot is in no
// other key, so no transaction can land on a key of another meaning.
std::string purchaseCreditedKey(std::string_view transactionId);

// Slot lookups give nothing for a slot or number outside the lists, rather than a key that exists.
std::optional<std::string_view> boosterKeyForSlot(int slot);
std::optional<std::string_view> weaponKeyForSlot(int slot);
std::optional<std::string_view> weaponKeyForNumber(int number);

}  // namespace hf::keys
