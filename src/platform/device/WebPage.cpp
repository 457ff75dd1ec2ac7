/*
 * Hands web addresses to a browser, or records them, behind one shared check. The public open() is
 * not virtual and calls openChecked() only once http::isWebAddress accepts the text, so a new
 * opener gets the check without repeating it.
 */
#include "platform/device/WebPage.hpp"

#include <SDL.h>

#include "engine/Log.hpp"
#include "platform/Services.hpp"
#include "platform/http/HttpClient.hpp"

namespace plat::device {
namespace {

// A hostile text must not flood the log either.
std::string shortened(std::string_view text) {
    std::string out;
    // Control characters become '?', so a line break in the text cannot start a log line of its
    // own.
    for (unsigned char c : text.substr(0, 80)) out += (c < 0x20 || c == 0x7F) ? '?' : char(c);
    return text.size() > 80 ? out + "..." : out;
}

}  // namespace

bool WebPageOpener::open(std::string_view url) {
    if (!http::isWebAddress(url)) {
        eng::Log::warn("Not opening \"" + shortened(url) + "\": not an http or https address");
        return false;
    }
    // The view need not end in a null character, which SDL's C interface needs, so a string is
    // made.
    return openChecked(std::string(url));
}

bool SdlWebPageOpener::openChecked(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        eng::Log::warn("Could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

bool RecordingWebPageOpener::openChecked(const std::string& url) {
    eng::Log::info("Web page asked for (not opened here): " + url);
    opened.push_back(url);
    return true;
}

void setWebPageOpener(std::shared_ptr<WebPageOpener> opener) {
    services().webPages.install(std::move(opener));
}

WebPageOpener& webPageOpener() {
    return services().webPages.orDefault<SdlWebPageOpener>();
}

}  // namespace plat::device
