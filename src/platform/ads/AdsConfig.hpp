#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plat::ads {

enum class AdKind { Interstitial, RewardedVideo };

// How the local ad service behaves: what a real network would decide on its side.
struct LocalAdSettings {
    double loadDelaySeconds = 1.5;             // unscaled seconds from a load request to its result
    double failureProbability = 0.1;           // chance that a load fails ("No fill"); 1 = always
    double interstitialCloseDelaySeconds = 2;  // before the interstitial's close button appears
    double rewardedVideoSeconds = 5;           // a rewarded video pays when watched this long
    double rewardAmount = 10;                  // what the service reports; the game pays its own
    // The network's frequency cap on interstitials, in unscaled seconds of the running game: none
    // before `interstitialStartDelaySeconds`, and at least `interstitialMinIntervalSeconds` from
    // one shown interstitial to the next. A capped interstitial reads as not loaded. Rewarded
    // videos are never capped: the player asks for them.
    double interstitialMinIntervalSeconds = 120;
    double interstitialStartDelaySeconds = 90;
    std::string rewardType = "coins";
    // The units and placements the network knows, with the kind of ad each serves. A load for
    // any other unit fails, as it would on a real network.
    std::vector<std::string> interstitialUnits = {"hf-local/interstitial"};
    std::vector<std::string> rewardedUnits = {"hf-local/rewarded"};
    std::map<std::string, AdKind, std::less<>> placements = {
        {"VormInterstitial", AdKind::Interstitial}, {"VormReward", AdKind::RewardedVideo}};
};

// The ad units the advertising front loads.
struct FrontSettings {
    std::string interstitialUnit = "hf-local/interstitial";
    std::string rewardedUnit = "hf-local/rewarded";
};

// The second video service: the game's identifier there (seven decimal digits) and its two
// placements.
struct VideoServiceSettings {
    std::string gameId = "4827561";
    std::string interstitialPlacement = "VormInterstitial";
    std::string rewardPlacement = "VormReward";
};

// The ad settings of the game, kept in data/ads.json. Every value has a built-in default; a
// missing or broken file, or a bad value in it, is logged and replaced by that default.
struct AdsConfig {
    static constexpr int kVersion = 1;
    static constexpr std::string_view kFileName = "ads.json";

    FrontSettings front;
    VideoServiceSettings video;
    LocalAdSettings local;

    static AdsConfig load(const std::filesystem::path& file);
    // `source` names the text in log lines.
    static AdsConfig parse(std::string_view text, std::string_view source);
    static std::filesystem::path defaultFile();
};

// data/ads.json, read once per process.
const AdsConfig& adsConfig();

bool isGameId(std::string_view text);

}  // namespace plat::ads
