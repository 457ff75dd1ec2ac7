/*
 * Fetches a link text and a picture from the promotion host side by side and shows the button once
 * both have passed their checks. onStarted() begins the fetches, onFrame() polls them, and
 * takeLink() and takePicture() each use up one finished fetch and let it go. Either may arrive
 * first, since both finish through showWhenReady(). What is still held and what was accepted
 * together decide ready() and gaveUp().
 */
#include "game/services/ReturtIMG.hpp"

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/render/ImageDecode.hpp"
#include "engine/ui/Image.hpp"
#include "game/services/StartupConfig.hpp"
#include "platform/device/Reachability.hpp"
#include "platform/device/WebPage.hpp"
#include "platform/http/HttpClient.hpp"

namespace hf {
namespace {

// The limits are set in seconds and passed on as whole milliseconds: the default 5 s to connect
// becomes 5000, and the 15 s total becomes 15000.
plat::http::Request request(const std::string& url, int maxBytes) {
    const StartupConfig& c = startupConfig();
    return {.url = url,
            .maxBytes = size_t(maxBytes),
            .connectTimeoutMs = long(c.connectTimeoutSeconds * 1000),
            .totalTimeoutMs = long(c.totalTimeoutSeconds * 1000)};
}

// A text file usually ends with a line break; what a server adds around the address is not
// part of it.
std::string_view trimmed(std::string_view s) {
    const char* space = " \t\r\n";
    size_t first = s.find_first_not_of(space);
    // An empty or all-blank text ends here; substr would throw if it were given npos as its start.
    if (first == s.npos) return {};
    // For " abc\n" the first kept index is 1 and the last is 3, so the length is 3 - 1 + 1 = 3.
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

}  // namespace

ReturtIMG::ReturtIMG()
    : url1(startupConfig().promotionHost + kPicturePath),
      url2(startupConfig().promotionHost + kLinkPath) {}

void ReturtIMG::onStarted() {
    // Set before the offline return, because gaveUp() needs it to tell a promotion that will not
    // come from one that has not begun.
    started_ = true;
    // Hidden until both halves are here and sound, whatever the scene left it as.
    if (BTN) BTN->setActive(false);
    using plat::device::Reachability;
    if (plat::device::networkReachability().current() == Reachability::NotReachable) {
        eng::Log::info("Promotion: no network; the button stays hidden");
        return;
    }
    const StartupConfig& c = startupConfig();
    link_ = plat::http::httpClient().get(request(url2, c.maxLinkBytes));
    picture_ = plat::http::httpClient().get(request(url1, c.maxPictureBytes));
    onFrame();  // a fetch refused on the spot is known before the first frame
}

void ReturtIMG::onFrame() {
    if (link_ && link_->done()) takeLink();
    if (picture_ && picture_->done()) takePicture();
}

void ReturtIMG::takeLink() {
    const plat::http::Response& r = link_->response();
    if (!r.ok) {
        eng::Log::warn("Promotion: no link from " + url2 + ": " + r.error);
    } else if (std::string_view link = trimmed(r.body); plat::http::isWebAddress(link)) {
        // The trimmed link is only a view into the response body, so it is copied before the fetch
        // is released below.
        Linq = std::string(link);
        showWhenReady();
    } else {
        eng::Log::warn("Promotion: the text from " + url2 +
                       " is not an http or https address; nothing will be opened");
    }
    // Released after a refusal as well: the null pointer keeps onFrame() from taking it twice, and
    // gaveUp() can turn true only when neither fetch is held.
    link_.reset();
}

void ReturtIMG::takePicture() {
    const plat::http::Response& r = picture_->response();
    if (!r.ok) {
        eng::Log::warn("Promotion: no picture from " + url1 + ": " + r.error);
    } else {
        const int side = startupConfig().maxPictureSide;
        // The byte limit bounds only the download; a small file can unpack to a very large image,
        // so decoding gets its own limit per side.
        eng::DecodedImage image = eng::decodeImage(r.body, "promotion", {side, side});
        if (!image) {
            eng::Log::warn("Promotion: the picture from " + url1 + " is refused: " + image.error);
        } else {
            if (texture) texture->texture = image.texture;
            // Counts as ready even when no image widget is assigned.
            pictureReady_ = true;
            showWhenReady();
        }
    }
    picture_.reset();
}

void ReturtIMG::showWhenReady() {
    if (ready() && BTN) BTN->setActive(true);
}

void ReturtIMG::onDestroyed() {
    // A fetch already taken has been reset to null and is skipped, so this cancels just those
    // still held.
    for (auto* f : {&link_, &picture_})
        if (*f) (*f)->cancel();
}

void ReturtIMG::GoTO() {
    // Only what the button shows may be opened: a link without its picture is not offered.
    if (!ready()) {
        eng::Log::info(
            "Promotion: the picture and the link have not both arrived; nothing to "
            "open");
        return;
    }
    plat::device::webPageOpener().open(Linq);
}

void ReturtIMG::registerHandlers() {
    eng::Handlers::add("ReturtIMG", "GoTO", &ReturtIMG::GoTO);
}

}  // namespace hf
