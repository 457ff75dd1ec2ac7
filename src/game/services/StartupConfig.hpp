#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace hf {

// The deployment's settings of the start-up, consent and cross-promotion scripts, kept in
// data/startup.json. Every value has a built-in default; a missing or broken file, or a bad value
// in it, is logged and replaced by that default.
struct StartupConfig {
    static constexpr int kVersion = 1;
    static constexpr std::string_view kFileName = "startup.json";

    // The splash: how long the title page stays before the loading page.
    float firstPageSeconds = 3;

    // Consent: the ad network's key (48 hexadecimal digits), its privacy-policy page, and the
    // title set before the consent screen's explanation.
    std::string appKey = "7c1e94a05b2d48f3a6e0c9b17d35f82e4a6c0b9d1e3f5a72";
    std::string privacyPolicyUrl = "https://hingefight.invalid/privacy";
    std::string consentTitle = "HINGEFIGHT";

    // Cross-promotion: the host the picture ("/512.png") and the link ("/123.txt") come from,
    // with its scheme; the promoted app's identifier (its desktop entry's name) and title.
    std::string promotionHost = "https://promo.hingefight.invalid";
    std::string promotedAppId = "io.hingefight.TurboSnail";
    std::string promotedTitle = "Turbo Snail";
    // What a broken or hostile promotion server may cost the player at most.
    int maxPictureBytes = 2 * 1024 * 1024;
    int maxLinkBytes = 2 * 1024;
    int maxPictureSide = 2048;
    float connectTimeoutSeconds = 5;
    float totalTimeoutSeconds = 15;

    static StartupConfig load(const std::filesystem::path& file);
    // `source` names the text in log lines.
    static StartupConfig parse(std::string_view text, std::string_view source);
    static std::filesystem::path defaultFile();
};

// data/startup.json, read once per process; tests may replace it.
const StartupConfig& startupConfig();
void setStartupConfig(const StartupConfig& config);
void reloadStartupConfig();

bool isHexKey(std::string_view text, size_t digits);

}  // namespace hf
