/*
 * Puts raw bytes through the image decoder and the web address check, and through the startup
 * settings parser, and traps when a result breaks its limits. Both functions silence the log first
 * and clear it last, so entries do not pile up from one input to the next.
 */
#include <string_view>

#include "FuzzTargets.hpp"
#include "engine/Log.hpp"
#include "engine/render/ImageDecode.hpp"
#include "game/services/StartupConfig.hpp"
#include "platform/http/HttpClient.hpp"

namespace fuzz {

int promotionAnswer(const uint8_t* data, size_t size) {
    eng::Log::setEchoToStderr(false);
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    eng::DecodedImage image = eng::decodeImage(bytes, "fuzz-promotion", {512, 512});
    // An image that tests false has no size to check. A side of 512 passes and 513 traps.
    if (image && (image.texture->width() > 512 || image.texture->height() > 512)) __builtin_trap();
    (void)plat::http::isWebAddress(bytes);
    eng::Log::clear();
    return 0;
}

int startupSettings(const uint8_t* data, size_t size) {
    eng::Log::setEchoToStderr(false);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    hf::StartupConfig c = hf::StartupConfig::parse(text, "fuzz-startup.json");
    // Whatever the file said, what the game uses stays within its rules.
    if (!plat::http::isWebAddress(c.privacyPolicyUrl) ||
        !plat::http::isWebAddress(c.promotionHost) || !hf::isHexKey(c.appKey, 48))
        __builtin_trap();
    eng::Log::clear();
    return 0;
}

}  // namespace fuzz
