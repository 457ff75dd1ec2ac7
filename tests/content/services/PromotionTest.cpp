// The promoted app's page against a promotion server of the test's own on 127.0.0.1, and the
// reward for installing the app.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "StartupFixture.hpp"
#include "engine/Handlers.hpp"
#include "engine/ui/Image.hpp"
#include "game/services/Find.hpp"
#include "game/services/ReturtIMG.hpp"
#include "game/state/StoreKeys.hpp"
#include "support/ImageBytes.hpp"
#include "support/LocalHttpServer.hpp"

namespace content::test {
namespace {

using hf::test::HttpReply;
namespace keys = hf::keys;

// Both the text the server hands out and the exact string the browser's record is compared with,
// so a stray space or line end left on the fetched link fails a test.
constexpr const char* kLink = "https://example.com/turbo-snail";

// Puts the real HTTP client in front of a local server, while the browser, the installed apps and
// the store stay the base fixture's. It needs no TearDown: the base one restores `saved` and sets
// the HTTP client back to null.
class Promotion : public Startup {
  protected:
    // A member, so it exists before SetUp asks for its base address, and each test gets its own
    // with its own request count.
    hf::test::LocalHttpServer server;

    void SetUp() override {
        Startup::SetUp();
        // A copy, because `saved` must stay as it was for TearDown to put back.
        hf::StartupConfig c = saved;
        c.promotionHost = server.base();
        // Half a second ends the replies that never end. It has to stay well below the three
        // seconds or more that awaitFetches waits, or those cases would fail there instead of
        // being judged.
        c.connectTimeoutSeconds = 0.5f;
        c.totalTimeoutSeconds = 0.5f;
        hf::setStartupConfig(c);
        plat::http::setHttpClient(std::make_shared<plat::http::CurlHttpClient>());
    }
    // Call it before openPage, as the page may ask for both paths from its first frame. The case
    // table calls it again for each row, on the same two paths.
    void serve(HttpReply picture, HttpReply link) {
        server.route("/512.png", std::move(picture));
        server.route("/123.txt", std::move(link));
    }
    // Loads the scene afresh and runs one frame so the page can start. The reference belongs to
    // this load; take a new one after the next.
    hf::ReturtIMG& openPage() {
        world.loadSceneNow("TaveloDemo");
        frames(1);
        return *world.findComponent<hf::ReturtIMG>();
    }
    // Frames until both fetches are in; the bound only keeps a broken client from hanging.
    void awaitFetches(const hf::ReturtIMG& promo) {
        // A thousand rounds of at least 3 ms give 3 s or more of real time, against a timeout of
        // 0.5 s. The sleep lets the transfer go on, and the frame lets the page notice that it is
        // over.
        for (int k = 0; k < 1000 && promo.fetching(); ++k) {
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            frames(1);
        }
        // A failure here leaves only this helper; the calling test carries on with its next line.
        ASSERT_FALSE(promo.fetching());
    }
    // Calls the handler by name rather than through the button, so the press also reaches the page
    // while the button is hidden.
    bool pressPromotion() { return eng::Handlers::invoke("ReturtIMG.GoTO", world); }
};

TEST_F(Promotion, OnlyASoundPictureWithASoundLinkShowsTheButtonOrOpensAnything) {
    const std::string png = hf::test::pngBytes(128, 128);
    // The good link ends in a newline, which must be gone by the time the browser gets it.
    const HttpReply goodPicture{.body = png}, goodLink{.body = std::string(kLink) + "\n"};
    struct Case {
        const char* what;
        HttpReply picture, link;
        // Decides both checks: whether the button appears and whether a press opens kLink or
        // nothing.
        bool shows;
    } cases[] = {
        {"a PNG and a link", goodPicture, goodLink, true},
        {"a JPEG and a link among spaces",
         {.body = hf::test::jpegBytes(96, 64)},
         {.body = std::string("  ") + kLink + " \r\n"},
         true},
        {"a 50 MB picture", {.streamBytes = 50u << 20}, goodLink, false},
        {"a 50 MB picture of no stated length",
         {.streamBytes = 50u << 20, .claimLength = false},
         goodLink,
         false},
        {"a picture that is not one", {.body = "<html>hello</html>"}, goodLink, false},
        {"a picture claiming 100000x100000",
         {.body = hf::test::pngClaiming(100000, 100000)},
         goodLink,
         false},
        {"a picture that never ends", {.neverEnds = true}, goodLink, false},
        {"no picture (404)", {.status = 404, .body = png}, goodLink, false},
        {"a picture redirected to a file",
         {.status = 302, .headers = "Location: file:///etc/passwd\r\n"},
         goodLink,
         false},
        {"a file link", goodPicture, {.body = "file:///etc/passwd"}, false},
        {"a script link", goodPicture, {.body = "javascript:alert(1)"}, false},
        {"a shell command", goodPicture, {.body = "; rm -rf ~"}, false},
        {"a link with spaces", goodPicture, {.body = "https://example.com/a b c"}, false},
        {"a 50 MB link", goodPicture, {.streamBytes = 50u << 20}, false},
        {"a link that never ends", goodPicture, {.neverEnds = true}, false},
        {"a link redirected to a file",
         goodPicture,
         {.status = 302, .headers = "Location: file:///etc/passwd\r\n"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder lives for the whole test, so without this a link opened in one case would
        // count in the next.
        browser->opened.clear();
        serve(c.picture, c.link);
        hf::ReturtIMG& promo = openPage();
        EXPECT_FALSE(shown("PromoButton")) << "hidden while fetching";
        awaitFetches(promo);
        EXPECT_EQ(shown("PromoButton"), c.shows);
        // Pressed in the refused cases too: hiding the button is not enough, the handler itself
        // must open nothing.
        ASSERT_TRUE(pressPromotion());
        EXPECT_EQ(browser->opened,
                  c.shows ? std::vector<std::string>{kLink} : std::vector<std::string>{});
    }
}

// The first press comes while the link is still on its way, the second after the timeout has ended
// the fetch; neither has an address to open.
TEST_F(Promotion, PressedBeforeTheLinkHasArrivedItOpensNothing) {
    serve({.body = hf::test::pngBytes(64, 64)}, {.neverEnds = true});
    hf::ReturtIMG& promo = openPage();
    ASSERT_TRUE(pressPromotion());
    EXPECT_TRUE(promo.Linq.empty());
    awaitFetches(promo);
    ASSERT_TRUE(pressPromotion());
    EXPECT_TRUE(browser->opened.empty());
}

TEST_F(Promotion, OfflineTheButtonStaysHiddenAndNothingIsFetched) {
    // Set before the page loads, since the page must already be offline when it decides whether to
    // fetch.
    network->set(plat::device::Reachability::NotReachable);
    serve({.body = hf::test::pngBytes(64, 64)}, {.body = kLink});
    hf::ReturtIMG& promo = openPage();
    EXPECT_FALSE(promo.fetching());
    frames(10);
    EXPECT_FALSE(shown("PromoButton"));
    // Counted at the server, so a request that fetching() did not report would still show.
    EXPECT_EQ(server.requests(), 0);
}

TEST_F(Promotion, TheInstalledAppIsRewardedOnceAndOtherwiseInvited) {
    // Offline, so no fetch runs beside the reward being tested.
    network->set(plat::device::Reachability::NotReachable);
    const std::string app = saved.promotedAppId;
    store->setInt(keys::kMoney, 50);
    openPage();
    EXPECT_TRUE(shown("PanelCoins")) << "not installed: the invitation";
    EXPECT_EQ(stored(keys::kMoney), 50);
    ASSERT_TRUE(click("ClosePanelButton"));
    EXPECT_FALSE(shown("PanelCoins"));

    apps->installed = {app};
    // The first visit pays and stores the app's id, the second must find it paid. Both end at 50 +
    // kReward; a second payment would make it 50 + 2 * kReward.
    for (int visit = 0; visit < 2; ++visit) {
        openPage();
        EXPECT_FALSE(shown("PanelCoins")) << visit;
        EXPECT_EQ(stored(keys::kMoney), 50 + hf::Find::kReward) << "paid once";
        EXPECT_EQ(store->getString(keys::kInstallApp), app);
    }
    // With the stored id still there, the removed app brings back neither the invitation nor the
    // old balance.
    apps->installed.clear();  // uninstalled after the reward
    openPage();
    EXPECT_FALSE(shown("PanelCoins"));
    EXPECT_EQ(stored(keys::kMoney), 50 + hf::Find::kReward);
}

TEST_F(Promotion, ContinueGoesToTheHub) {
    network->set(plat::device::Reachability::NotReachable);
    openPage();
    ASSERT_TRUE(click("ContinueButton"));
    frames(1);
    EXPECT_EQ(scene(), "Menu");
}

}  // namespace
}  // namespace content::test
