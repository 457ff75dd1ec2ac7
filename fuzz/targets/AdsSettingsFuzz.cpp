/*
 * Parses any bytes as ads settings and puts the resulting video game id through its check,
 * ignoring the verdict.
 */
#include <string_view>

#include "FuzzTargets.hpp"
#include "engine/Log.hpp"
#include "platform/ads/AdsConfig.hpp"

namespace fuzz {

int adsSettings(const uint8_t* data, size_t size) {
    eng::Log::setEchoToStderr(false);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    plat::ads::AdsConfig config = plat::ads::AdsConfig::parse(text, "fuzz-ads.json");
    (void)plat::ads::isGameId(config.video.gameId);
    // Many inputs share one process, so log entries would otherwise pile up.
    eng::Log::clear();
    return 0;
}

}  // namespace fuzz
